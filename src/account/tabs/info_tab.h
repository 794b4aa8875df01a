#pragma once

#include "account/tabs/info_records.h"
#include "account/tabs/notification_history.h"
#include "account/web/content_windows.h"
#include "foundation/settings/universal_settings.h"
#include "foundation/shell/language_chooser.h"

/// The button of one kind of contact; it is shown while it has an address.
class SocialOpener : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, type)
public:
    void Init(const QString& url);
    Q_INVOKABLE void OpenUrl();

private:
    QString m_url;
};

/// The info tab: the bonus balance, the brand's contacts and articles, and the ways to the smaller screens.
class InfoWindowScript : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingBools, isHaveGetCard, "offersBonusCard")
    SCENE_REF(UniversalSettings, universalSettings)
    SCENE_REF(ArticleWindow, articleScript)
    SCENE_REF(WebViewWindow, webview)
    SCENE_REF(NotificationsHistoryWindow, notificationHistoryWindow)
    SCENE_REF(LanguageChooseScript, languageChooseScript)
    SCENE_LIST(SocialOpener, socialOpeners)
    SCENE_STATE(QString, bonusesCountText)
    SCENE_STATE(bool, loadingBonusesCatalog)
    SCENE_STATE(QString, cashbackCountText)
    SCENE_STATE(bool, getBonusCardButton)
    SCENE_STATE(QString, notificationsCountText)
    SCENE_STATE(bool, phonePanel)
    SCENE_STATE(bool, socialButtons)
    SCENE_STATE(QString, phoneText)
    /// The contact phone is a number to dial, not some other text.
    SCENE_STATE(bool, canCallPhone)
    /// The server's words when it refused the contacts.
    SCENE_STATE(QString, contactsRefusal)
    SCENE_STATE(QString, phoneDatesText)
public:
    /// Refills the tab from the user and bonus records and fetches the contacts again.
    Q_INVOKABLE void InitData();

    Q_INVOKABLE void ReloadBonuses();
    Q_INVOKABLE void GetBonusCard();
    Q_INVOKABLE void CallToPhone();
    // An article asked for before the tab's answer opens when it comes. `from` is the tab to come back to.
    Q_INVOKABLE void OpenDeliveryArticle(Node* from);
    Q_INVOKABLE void OpenPolicyArticle(Node* from);
    Q_INVOKABLE void OpenBonusesArticle();
    Q_INVOKABLE void OpenNotificationsHistory() { notificationHistoryWindow->Open(); }
    Q_INVOKABLE void OpenLanguagePopup() { languageChooseScript->OpenAsPopup(false); }

protected:
    void onMade() override;
    void onShown() override;

private:
    void showBalance();
    void showNotificationsCount();
    void showContacts(const QList<UserInfoContactsResponce>& contacts);
    void forgetCustomer();
    void openArticle(Node* from, QString UserInfoResponce::*article, const QString& title, bool withLevels = false);
    QString GetRenderBonusesText(double bonuses, const QString& colorTAG) const;

    std::optional<UserInfoResponce> m_data;
    /// The article to open once the answer comes.
    std::function<void()> m_wanted;
    int m_asking = 0;
};
