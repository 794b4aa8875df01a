/*
 * Puts the brand's currency sign into the phrase table and restores the customer's language, in an
 * order that onMade must keep: defaults, saved choice, then watching.
 */
#include "foundation/settings/localisation_settings.h"

#include "engine/text/localisation.h"
#include "foundation/server/language_header.h"
#include "platform/storage/preferences.h"

namespace {
constexpr auto CURRENCY_TAG = "Currency";
constexpr auto DEFAULT_TAG = "CreateOrder/ChangeCashDefault";
constexpr auto CURRENCY_TOKEN = "CUR";
constexpr auto DEFAULT_LANG = "Russian";
constexpr auto languageKey = "Language";
} // namespace

void LocalizationSettings::ApplySettings()
{
    Setting::ApplySettings();
    Localisation& table = localisation();
    table.setLanguage(DEFAULT_LANG);
    table.setPhrase(CURRENCY_TAG, currencySign.targetString);
    table.setToken(CURRENCY_TOKEN, currencySign.targetString);
    table.setPhrase(DEFAULT_TAG, "{DEFAULT} " + currencySign.targetString);
}

void LocalizationSettings::onMade()
{
    // Runs ApplySettings, which sets the default language, so the saved one must come after.
    Setting::onMade();
    if (const QString saved = service<Preferences>().text(languageKey);
        LanguageExtension::languageShorts().contains(saved))
        localisation().setLanguage(saved);
    // Connected last; earlier, the default would be stored over the customer's choice.
    connect(&localisation(), &Localisation::languageChanged, this,
            [] { service<Preferences>().set(languageKey, localisation().language()); });
}
