#pragma once

#include "foundation/server/user_records.h"
#include "foundation/settings/setting.h"

/// Holds the server's address and the customer's user and bonus records, and sets up maps and push at start.
class Constaints : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(Constaints)
    SETTING(SettingString, serverUrlSetting, "serverUrl")
    /// The push application id; also the salt of GetHash.
    SCENE_VALUE(QString, app_id)
public:
    /// Ends with a slash.
    const QString& GetServerUrl() const { return serverUrlSetting.targetString; }
    /// Empty before the first answer; null from a refusal or a change of customer until the next answer.
    UserDataResponce* GetUserData() { return m_data ? &*m_data : nullptr; }
    const UserDataBonuses* GetUserBonusesData() const { return m_dataBonuses ? &*m_dataBonuses : nullptr; }

    /// The callback is told whether the record arrived. It does not run when the server refuses the customer, who is
    /// then signed out, nor when the customer has changed meanwhile.
    void LoadUserData(std::function<void(bool)> callback = {});
    /// Loads the bonus record, unless it is on its way already.
    Q_INVOKABLE void CreateBonusesData();
    Q_INVOKABLE void LoadBonusesData();
    void SavePushTokenToServer();
    Q_INVOKABLE void GetTokenAsync();
    /// The signature of the sign-in requests.
    QString GetHash(const QStringList& values) const;

signals:
    void startUpStoryRequested(int storieID);
    void userLoaded();
    void bonusesLoaded();
    void bonusesFailed();
    /// The server has taken the record's notifications as seen.
    void notificationsSeen();
    /// The customer chose another language: what the server wrote must be fetched again.
    void languageSwitched();

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    void loadMapData();
    void setUpPush();
    void keepBonuses(const UserDataBonuses& bonuses);
    /// Signs the customer out, as the server no longer takes them.
    void letGo(const Refusal& refusal);

    std::optional<UserDataResponce> m_data{std::in_place};
    std::optional<UserDataBonuses> m_dataBonuses{std::in_place};
    bool m_isCanRequest = true;
};
