/*
 * Turns the brand's kind of business into the words shown for it, and fills patterns with them.
 * The form methods read the kind from the ModGetValue in the scene, so that component must exist
 * before they are called, and pass a key and a fallback word to localised. TextSetPattern sends
 * its pattern through GetFormByPattern whenever it is shown, and again at each change of language
 * until it is hidden.
 */
#include "foundation/settings/business_kind.h"

#include "engine/text/localisation.h"

QString ModGetValue::GetRestourantForm1()
{
    switch (kind()) {
    case Restaurant:
    case PickUpRestaurant:
        return localised("Vantrel/RestoransF1", "Рестораны");
    case Cafe:
        return localised("Vantrel/Cafes", "Кафе");
    case Shop:
        return localised("Vantrel/ShopsF1", "Магазины");
    }
    // Reached when the brand's number is outside Kind.
    return {};
}

QString ModGetValue::GetRestourantForm2()
{
    switch (kind()) {
    case Restaurant:
        return localised("Vantrel/RestoransF2", "В ресторане");
    case Cafe:
        return CheckLanguageMod("Russian") ? "Бриндова" : "Brindova";
    // In the other forms a pick-up restaurant shares the restaurant's words; here it goes with the
    // shop.
    case PickUpRestaurant:
    case Shop:
        return localised("Vantrel/PickUp", "Самовывоз");
    }
    return {};
}

QString ModGetValue::GetRestourantForm3()
{
    switch (kind()) {
    case Restaurant:
    case PickUpRestaurant:
        return localised("Vantrel/RestoransF3", "Ресторан");
    case Cafe:
        return localised("Vantrel/Cafes", "Кафе");
    case Shop:
        return localised("Vantrel/ShopsF3", "Магазин");
    }
    return {};
}

QString ModGetValue::GetRestourantForm4()
{
    switch (kind()) {
    case Restaurant:
    case PickUpRestaurant:
        return localised("Vantrel/RestoransF4", "ресторана");
    case Cafe:
        // The same phrase serves forms 1 and 3 with a capital, while this form is in small
        // letters.
        return localised("Vantrel/Cafes", "кафе").toLower();
    case Shop:
        return localised("Vantrel/ShopsF4", "магазина");
    }
    return {};
}

QString ModGetValue::GetFormByPattern(QString pattern)
{
    const QString form4 = GetRestourantForm4();
    // Kazakh puts the object before the verb.
    if (CheckLanguageMod("Kazakh") && pattern.contains("{Select}") && pattern.contains("{form4}"))
        pattern = form4.left(1).toUpper() + form4.mid(1) + ' ' + localised("Vantrel/Select", "таңдау").toLower();
    else
        pattern.replace("{form4}", form4);
    // The official name goes in last, so braces within it are left alone.
    return pattern.replace("{Select}", localised("Vantrel/Select", "Выбор"))
        .replace("{form1}", GetRestourantForm1())
        .replace("{form2}", GetRestourantForm2())
        .replace("{form3}", GetRestourantForm3())
        .replace("{officialName}", Instance().officialName.targetString);
}

bool ModGetValue::CheckLanguageMod(const QString& lang)
{
    return localisation().language().isEmpty() || localisation().language() == lang;
}

QString ModGetValue::GetBonusTitle()
{
    // The brand's own title serves Russian and the time before a language is set.
    return CheckLanguageMod("Russian") ? Instance().profileBonusTitle.targetString
                                       : localised("Comon/Bonuses", "Bonuses");
}

// Searches the scene at each call and keeps no pointer. Callers use the result unchecked, so a
// missing component ends the program.
const ModGetValue& ModGetValue::Instance()
{
    const auto* found = findInScene<ModGetValue>();
    if (!found)
        qFatal("The scene has no ModGetValue");
    return *found;
}

void TextSetPattern::ApplySettings()
{
    if (auto* label = node()->componentInChildren<Label>())
        label->setText(
            ModGetValue::GetFormByPattern(_localizationTag.isEmpty() ? pattern : localised(_localizationTag, pattern)));
}

void TextSetPattern::onShown()
{
    // The language may have changed while the node was hidden and nothing was watching.
    ApplySettings();
    // Kept so that onHidden can cut it; otherwise each showing would add one more connection.
    m_languageWatch = connect(&localisation(), &Localisation::languageChanged, this, &TextSetPattern::ApplySettings);
}
