/*
 * Loads the customer's account and loyalty card, keeps them until the customer changes, and sets
 * up the map and push messages at the first frame. LoadUserData stores the account and then starts
 * CreateBonusesData, and listeners learn of both by signals. When the token changes,
 * customerChanged clears what is kept, while unlessCustomerChanged drops answers still on their
 * way for the earlier token.
 */
#include "foundation/server/user_service.h"

#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/map/map_provider.h"
#include "platform/operating_system.h"
#include "platform/storage/preferences.h"
#include "platform/system/push_client.h"

#include <QCryptographicHash>

namespace {
void sendPushToken(const QString& token)
{
    server().post("NewApi/User/SetFirebaseToken.php").field("PushToken", token);
}
} // namespace

// The callback gets true once the account is stored and false on a transport failure. It is not
// called when the server refuses the customer, the answer is unreadable or the customer has
// changed, so a caller must not depend on hearing back.
void Constaints::LoadUserData(std::function<void(bool)> callback)
{
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback)
        callback = [](bool) {};
    SavePushTokenToServer();
    server()
        .post("NewApi/User/GetAccountInfo.php")
        .withLanguage()
        .field("OS", nameOf(service<OperatingSystem>()))
        .unlessCustomerChanged()
        .then<UserDataResponce>(this,
                                [this, callback](const UserDataResponce& user) {
                                    if (user.error)
                                        return letGo(user.error);
                                    // Stored before the signals and the callback, so that whoever
                                    // they reach finds the new account.
                                    m_data = user;
                                    if (user.isShowStorieOnStart)
                                        emit startUpStoryRequested(user.storieID);
                                    emit userLoaded();
                                    callback(true);
                                    CreateBonusesData();
                                    SavePushTokenToServer();
                                })
        .failed([callback] { callback(false); });
}

void Constaints::letGo(const Refusal& refusal)
{
    // Read before DeleteAccount stores the guest token, after which the answer would be guest for
    // everyone.
    const bool wasSignedIn = !AuthScript::isGuest();
    // If the stored token is already the guest's, DeleteAccount changes no token and
    // customerChanged does not fire, so the account is cleared here.
    m_data.reset();
    AuthScript::instance()->DeleteAccount();
    // Where the server says why it no longer takes the customer, a blocked account say, the customer is told.
    if (wasSignedIn && !refusal.text.isEmpty())
        ShowMessage::instance()->Show(refusal.text, localised("SignIn/SignedOut", "Вы вышли из аккаунта"));
}

void Constaints::CreateBonusesData()
{
    // Takes the flag in one step, so a second call returns while a request is under way. Each
    // ending has to give the flag back, or the card could not be requested again.
    if (!std::exchange(m_isCanRequest, false))
        return;
    const auto giveUp = [this] {
        m_isCanRequest = true;
        emit bonusesFailed();
    };
    server()
        .post("NewApi/User/CreateRivezodirData.php")
        .unlessCustomerChanged()
        .then<UserDataBonuses>(this,
                               [this, giveUp](const UserDataBonuses& bonuses) {
                                   // An answer can be readable and still carry a refusal or no
                                   // balance, which counts as a failure here.
                                   if (!bonuses.isBalance())
                                       return giveUp();
                                   // Freed before the signal in keepBonuses, so that a listener
                                   // may ask again at once.
                                   m_isCanRequest = true;
                                   keepBonuses(bonuses);
                               })
        .unreadable(giveUp)
        .failed(giveUp);
    SavePushTokenToServer();
}

void Constaints::LoadBonusesData()
{
    server()
        .post("NewApi/User/GetRivezodirData.php")
        .unlessCustomerChanged()
        .then<UserDataBonuses>(this, [this](const UserDataBonuses& bonuses) {
            // Without a balance the card kept earlier stays as it is, and no signal is sent.
            if (bonuses.isBalance())
                keepBonuses(bonuses);
        });
}

void Constaints::SavePushTokenToServer()
{
    if (const QString id = service<PushClient>().subscriptionId(); !id.isEmpty())
        sendPushToken(id);
}

void Constaints::GetTokenAsync()
{
    sendPushToken(service<Preferences>().text("push_client_id"));
}

QString Constaints::GetHash(const QStringList& values) const
{
    const QString separator = "_+_";
    // The separator also closes the text: an app_id of A with the values x and y gives
    // "A_+_x_+_y_+_", hashed to 128 hexadecimal digits.
    const QString text = (QStringList(app_id) + values).join(separator) + separator;
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha512).toHex();
}

void Constaints::onCreated()
{
    connect(&localisation(), &Localisation::languageChanged, this, &Constaints::languageSwitched);
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        m_data.reset();
        m_dataBonuses.reset();
        // A card request of the earlier customer is dropped without running its handlers, so the
        // flag is given back here.
        m_isCanRequest = true;
    });
}

void Constaints::onFirstFrame()
{
    loadMapData();
    setUpPush();
}

void Constaints::loadMapData()
{
    // The provider was made with the brand's settings for this type.
    service<MapProvider>().setMapType("mapbox.map");
    // Until this answer comes, and if it fails or names no type, the map type set above stays.
    server()
        .post("NewApi/Content/GetMapData.php")
        .withoutToken()
        .then<MapsDataResponce>(this,
                                [](const MapsDataResponce& answer) {
                                    if (answer.map_type.isEmpty())
                                        return;
                                    service<MapProvider>().setMapType(answer.map_type);
                                    service<MapProvider>().loadSettings(answer.type_settings);
                                })
        .silent();
}

void Constaints::setUpPush()
{
    auto& push = service<PushClient>();
    push.initialise(app_id);
    connect(&push, &PushClient::permissionChanged, this, [this](bool granted) {
        if (granted)
            SavePushTokenToServer();
    });

    constexpr auto askedKey = "already_asked_push";
    auto& preferences = service<Preferences>();
    const QDateTime now = scene().clock().now();
    if (preferences.has(askedKey)) {
        const QDateTime asked = QDateTime::fromString(preferences.text(askedKey), Qt::ISODate);
        // Asked on the 1st at 10:00, the customer is not asked again up to the 3rd at 10:00, but
        // is at 10:01. A stored time that cannot be read also ends here.
        if (!asked.isValid() || asked.addDays(2) >= now)
            return;
    }
    // Written before asking, so the two days count from the request, whatever the customer
    // answers.
    preferences.set(askedKey, now.toString(Qt::ISODate));
    push.requestPermission(this, [] {});
}

void Constaints::keepBonuses(const UserDataBonuses& bonuses)
{
    m_dataBonuses = bonuses;
    emit bonusesLoaded();
}
