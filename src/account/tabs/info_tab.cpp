/*
 * Fills the info tab with the bonus balance, contacts, unseen notifications and the brand's
 * articles. InitData runs whenever the user, the bonuses or the language change, and asks the
 * server for contacts and articles together. An article pressed before they are there is kept in
 * m_wanted and opened, or answered with a message or dropped, when the request ends.
 */
#include "account/tabs/info_tab.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"
#include "foundation/text/formats.h"
#include "platform/system/opener.h"
#include "platform/system/phone_number.h"

void SocialOpener::Init(const QString& url)
{
    m_url = url;
    node()->show();
}

void SocialOpener::OpenUrl()
{
    openOutsideLink(m_url);
}

void InfoWindowScript::InitData()
{
    const UserDataBonuses* bonuses = Constaints::instance()->GetUserBonusesData();
    loadingBonusesCatalog = false;
    // The button is switched on here and off in forgetCustomer, so a later record without a card
    // link leaves it showing.
    if (bonuses && !bonuses->cardLink.isEmpty() && isHaveGetCard.targetBool)
        getBonusCardButton = true;

    showNotificationsCount();

    // Several signals can start requests that overlap, so this is a count, not a flag. Each of the
    // three outcomes below takes one off; a missed one would keep openArticle from ever asking
    // again.
    ++m_asking;
    server()
        .get("NewApi/User/GetUserInfoAndContacts.php")
        .withLanguage()
        .then<UserInfoResponce>(this,
                                [this](const UserInfoResponce& info) {
                                    --m_asking;
                                    // Stored before a waiting article is opened, since openArticle
                                    // reads it from here.
                                    m_data = info;
                                    showBalance();
                                    // Words stand where the contacts would; a bare refusal leaves the place empty.
                                    contactsRefusal = info.error.text;
                                    if (info.error) {
                                        showContacts({});
                                        // The refusal is told to a customer who is waiting for an
                                        // article; a refresh nobody asked for stays quiet. The
                                        // exchange also clears the wish, so the message comes
                                        // once.
                                        if (std::exchange(m_wanted, {}))
                                            ShowMessage::instance()->Show(
                                                refusalText(info, failureText(HttpFailure::Status)), {});
                                        return;
                                    }
                                    showContacts(info.contacts);
                                    // Taken out before it runs, so that the next refresh does not
                                    // open the article again.
                                    if (const auto open = std::exchange(m_wanted, {}))
                                        open();
                                })
        .unreadable([this] {
            --m_asking;
            if (std::exchange(m_wanted, {}))
                ShowMessage::instance()->Show(failureText(HttpFailure::None), {});
        })
        .failed([this] {
            --m_asking;
            // The wish ends with the request, or a much later refresh would open an article out of
            // nowhere.
            m_wanted = {};
        });
}

void InfoWindowScript::ReloadBonuses()
{
    // Cleared by InitData when the bonuses arrive, or by the bonusesFailed handler.
    loadingBonusesCatalog = true;
    Constaints::instance()->CreateBonusesData();
}

void InfoWindowScript::GetBonusCard()
{
    if (const UserDataBonuses* bonuses = Constaints::instance()->GetUserBonusesData())
        openOutsideLink(bonuses->cardLink);
}

void InfoWindowScript::CallToPhone()
{
    if (canCallPhone)
        openOutsideLink("tel://" + phoneText.value());
}

void InfoWindowScript::OpenDeliveryArticle(Node* from)
{
    openArticle(from, &UserInfoResponce::deliveryAndPayment, localised("RateOrder/DeliveryPay", "Доставка и оплата"));
}

void InfoWindowScript::OpenPolicyArticle(Node* from)
{
    openArticle(from, &UserInfoResponce::privacyPolicy, localised("RateOrder/Policy", "Политика конфиденциальности"));
}

void InfoWindowScript::OpenBonusesArticle()
{
    openArticle(node(), &UserInfoResponce::bonusesInfo, localised("QRWindow/LoyalittyTitle", "Программа лояльности"),
                universalSettings->isOn("needShowLoyalityLevels"));
}

void InfoWindowScript::onMade()
{
    Setting::onMade();
    const Constaints* user = Constaints::instance();
    // A change of language asks again too, as the request carries the language and its texts
    // depend on it.
    for (const auto changed : {&Constaints::userLoaded, &Constaints::bonusesLoaded, &Constaints::languageSwitched})
        connect(user, changed, this, &InfoWindowScript::InitData);
    connect(user, &Constaints::bonusesFailed, this, [this] { loadingBonusesCatalog = false; });
    connect(user, &Constaints::notificationsSeen, this, &InfoWindowScript::showNotificationsCount);
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, &InfoWindowScript::forgetCustomer);
    // The tab may be made after the user record came.
    if (Constaints::instance()->GetUserData())
        InitData();
}

/// Only what the customer has not seen yet; none is no badge rather than a "0".
void InfoWindowScript::showNotificationsCount()
{
    const UserDataResponce* user = Constaints::instance()->GetUserData();
    const qsizetype unseen =
        user ? std::ranges::count(user->notifications, false, &UserDataResponceNotifications::isSeen) : 0;
    // 7 unseen gives "7", 99 gives "99" and 100 gives "99+".
    notificationsCountText = unseen == 0 ? QString() : unseen < 100 ? QString::number(unseen) : QString("99+");
}

void InfoWindowScript::onShown()
{
    // The answer comes back as bonusesLoaded, which runs InitData, so showing the tab refreshes
    // the contacts as well.
    Constaints::instance()->CreateBonusesData();
}

void InfoWindowScript::showBalance()
{
    const UserDataBonuses* bonuses = Constaints::instance()->GetUserBonusesData();
    // Without a record the texts stay as they are; forgetCustomer is what empties them.
    if (!bonuses)
        return;
    bonusesCountText = GetRenderBonusesText(bonuses->bonuses, "InfoWindow_BonusAmount_34954_graphic");
    // A coefficient of "5" is shown as "5%", and an empty one shows nothing rather than a lone
    // sign.
    cashbackCountText = bonuses->coefficient.isEmpty() ? QString() : bonuses->coefficient + '%';
}

void InfoWindowScript::showContacts(const QList<UserInfoContactsResponce>& contacts)
{
    // All is hidden first, so that a contact missing from the new list disappears. An empty list
    // therefore clears the place, which the refusal path uses.
    phonePanel = false;
    socialButtons = false;
    for (SocialOpener* opener : std::as_const(socialOpeners))
        opener->node()->hide();
    for (const UserInfoContactsResponce& contact : contacts) {
        if (contact.type == UserInfoContactsResponce::Phone) {
            phonePanel = true;
            // With several phone entries the last one is shown.
            phoneText = contact.data.trimmed();
            canCallPhone = phoneNumber::isDialable(contact.data);
            phoneDatesText = contact.additionalData;
        }
        for (SocialOpener* opener : std::as_const(socialOpeners))
            if (opener->type == contact.type) {
                // Set once an opener of that type exists in the scene; a contact type without one
                // does not bring up the panel.
                socialButtons = true;
                opener->Init(contact.data);
            }
    }
}

void InfoWindowScript::forgetCustomer()
{
    // What belongs to the customer goes, while m_data stays, as it holds the brand's own contacts
    // and articles.
    for (QProperty<QString>* text : {&bonusesCountText, &cashbackCountText, &notificationsCountText})
        *text = QString();
    getBonusCardButton = false;
    loadingBonusesCatalog = false;
}

void InfoWindowScript::openArticle(Node* from, QString UserInfoResponce::*article, const QString& title,
                                   bool withLevels)
{
    if (!m_data || m_data->error) {
        // A second press replaces the first, so the article asked for last is the one that opens.
        // The node is held by QPointer because it may be destroyed during the wait, and then reads
        // as null.
        m_wanted = [this, from = QPointer(from), article, title, withLevels] {
            openArticle(from, article, title, withLevels);
        };
        // With a request already under way its answer will serve the wish, and a second one is not
        // sent.
        if (m_asking == 0)
            InitData();
        return;
    }
    // A copy, because replace below edits the text in place and the record must keep its breaks
    // for the next opening.
    QString text = (*m_data).*article;
    if (isWebAddress(QUrl(text.trimmed(), QUrl::TolerantMode)))
        webview->OpenWebView(text.trimmed());
    else
        articleScript->Open(from, title, text.replace("<br>", "\n"), {}, {}, withLevels);
}

QString InfoWindowScript::GetRenderBonusesText(double bonuses, const QString& colorTAG) const
{
    return bonusBalanceText(bonuses, universalSettings->colorOr(colorTAG, Qt::white));
}
