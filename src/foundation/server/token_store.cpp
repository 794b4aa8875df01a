#include "foundation/server/token_store.h"

#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"

void AuthScript::MoveTokenFromPreferences()
{
    auto& preferences = service<Preferences>();
    if (!preferences.has(tokenName))
        return;
    // It leaves the preferences only once the storage holds it: where no keychain answers, or when the app is killed
    // in between, the customer stays signed in.
    const QString token = preferences.text(tokenName);
    service<ProtectedStorage>().store(tokenName, token, &scene(), [token] {
        if (auto& kept = service<Preferences>(); kept.text(tokenName) == token)
            kept.remove(tokenName);
    });
}

QString AuthScript::GetToken()
{
    return service<ProtectedStorage>().value(tokenName).value_or(QString());
}

bool AuthScript::HaveAccount()
{
    return service<ProtectedStorage>().value(tokenName).has_value();
}

bool AuthScript::isGuest()
{
    return !HaveAccount() || GetToken() == guestToken;
}

void AuthScript::SaveToken(const QString& token)
{
    const bool isAnotherCustomer = GetToken() != token;
    // An earlier version's token that is still on its way must not come back at the next start.
    service<Preferences>().remove(tokenName);
    service<ProtectedStorage>().store(tokenName, token);
    if (isAnotherCustomer)
        emit customerChanged();
}

void AuthScript::OpenMainWindow()
{
    setActive(phoneWindow, false);
    mainWindow->show();
    OpenPanel();
    LowerPanelScript::instance()->PressHome();
    if (const auto comeBack = std::exchange(m_comeBack, {}))
        comeBack();
}

void AuthScript::SendToSignIn(std::function<void()> comeBack)
{
    DeleteAccount();
    m_comeBack = std::move(comeBack);
}

void AuthScript::DeleteAccount()
{
    m_comeBack = {};
    SaveToken(guestToken);
    LowerPanelScript::instance()->CloseAll();
    ClosePanel();
    mainWindow->hide();
    setActive(phoneWindow, true);
}

void AuthScript::onFirstFrame()
{
    if (isTestAccount)
        service<ProtectedStorage>().store(tokenName, tokenTestAccount);
    if (!HaveAccount())
        service<ProtectedStorage>().store(tokenName, guestToken);
    setActive(languageWindow, false);
    OpenMainWindow();
}
