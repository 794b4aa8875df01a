/*
 * Asks the server for a start-up message and shows at most one pop-up from the answer. decide
 * picks an update request before an announcement and sets the button texts, then Show fills in the
 * rest and opens it. m_isCanClose governs closing throughout, and m_storeLink tells the positive
 * button whether there is a store page to open.
 */
#include "account/home/start_up_pop_up.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/backdrop.h"
#include "foundation/shell/outside_links.h"
#include "platform/operating_system.h"

struct StartupMessage {
    Refusal error;
    QString latestVersionAndroid;
    QString latestVersionIOS;
    bool isShowUpdateMessage = false;
    QString updateTitle;
    QString updateMessage;
    bool canSkipUpdateMessage = false;
    bool isShowStartupPopUp = false;
    QString startupPopUpTitle;
    QString startupPopUpMessage;
    bool canSkipStartupPopUp = false;
    QString googlePlayLink;
    QString appStoreLink;
    RECORD(error, latestVersionAndroid, latestVersionIOS, isShowUpdateMessage, updateTitle, updateMessage,
           canSkipUpdateMessage, isShowStartupPopUp, startupPopUpTitle, startupPopUpMessage, canSkipStartupPopUp,
           googlePlayLink, appStoreLink)
};

void StartupPopUpScript::PressPositiveButton()
{
    // For an update that cannot be skipped this does nothing, so the store opens while the pop-up
    // stays in place.
    ClosePopUp();
    // Set only for an update request; after an announcement the button just closes the pop-up.
    if (m_storeLink)
        openOutsideLink(*m_storeLink);
}

void StartupPopUpScript::ClosePopUp()
{
    if (m_isCanClose)
        BlitBlurShader::instance()->ClosePopUp(popUpObject);
}

void StartupPopUpScript::onFirstFrame()
{
    server().post("NewApi/User/GetPopUpData.php").withLanguage().then<StartupMessage>(this, [this](const auto& data) {
        decide(data);
    });
}

void StartupPopUpScript::decide(const StartupMessage& data)
{
    // A refusal is passed over silently, and the app starts without a pop-up.
    if (data.error)
        return;
    const bool onAndroid = service<OperatingSystem>() == OperatingSystem::Android;
    // The versions are compared as text for equality, each platform against its own latest one.
    if (data.isShowUpdateMessage && version != (onAndroid ? data.latestVersionAndroid : data.latestVersionIOS)) {
        m_storeLink = onAndroid ? data.googlePlayLink : data.appStoreLink;
        buttonPositiveText = localised("Home/Download", "Скачать");
        // An empty text stands for a choice the customer does not have, here and for the positive
        // button below.
        buttonNegativeText = data.canSkipUpdateMessage ? localised("Home/Later", "Позже") : "";
        Show(data.updateMessage, data.updateTitle, data.canSkipUpdateMessage);
    } else if (data.isShowStartupPopUp) {
        buttonPositiveText = data.canSkipStartupPopUp ? localised("Comon/Ok", "ОК") : "";
        Show(data.startupPopUpMessage, data.startupPopUpTitle, data.canSkipStartupPopUp);
    }
}

void StartupPopUpScript::Show(const QString& message, const QString& title, bool canClose)
{
    // Set before the pop-up opens, because the callback given to OpenPopUp closes through
    // ClosePopUp, which reads it.
    m_isCanClose = canClose;
    titleText = title;
    bodyText = message;
    BlitBlurShader::instance()->OpenPopUp(popUpObject, [this] { ClosePopUp(); });
}
