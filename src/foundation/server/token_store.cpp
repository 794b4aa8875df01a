#include "foundation/server/token_store.h"

#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"

namespace {
/// Earlier versions kept the token among the preferences.
ProtectedStorage& tokenStorage()
{
    auto& storage = service<ProtectedStorage>();
    if (auto& preferences = service<Preferences>(); preferences.has(AuthScript::tokenName)) {
        storage.store(AuthScript::tokenName, preferences.text(AuthScript::tokenName));
        preferences.remove(AuthScript::tokenName);
    }
    return storage;
}
} // namespace

QString AuthScript::GetToken()
{
    return tokenStorage().value(tokenName).value_or(QString());
}

bool AuthScript::HaveAccount()
{
    return tokenStorage().value(tokenName).has_value();
}

bool AuthScript::isGuest()
{
    return !HaveAccount() || GetToken() == guestToken;
}

void AuthScript::SaveToken(const QString& token)
{
    const bool isAnotherCustomer = GetToken() != token;
    tokenStorage().store(tokenName, token);
    if (isAnotherCustomer)
        emit customerChanged();
}

void AuthScript::OpenMainWindow()
{
    setActive(phoneWindow, false);
    mainWindow->show();
    OpenPanel();
    LowerPanelScript::instance()->PressHome();
}

void AuthScript::DeleteAccount()
{
    SaveToken(guestToken);
    LowerPanelScript::instance()->CloseAll();
    ClosePanel();
    mainWindow->hide();
    setActive(phoneWindow, true);
}

void AuthScript::onFirstFrame()
{
    if (isTestAccount)
        tokenStorage().store(tokenName, tokenTestAccount);
    if (!HaveAccount())
        tokenStorage().store(tokenName, guestToken);
    languageWindow->hide();
    OpenMainWindow();
}
