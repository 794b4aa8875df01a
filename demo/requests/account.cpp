/*
 * Answers requests about the customer's account: profile, bonuses, notifications, referral code,
 * contacts and text pages. accountRoutes() binds a method and path to each handler, which reads
 * the customer and the world through its Call. Of these handlers, only markNotificationsSeen()
 * changes state; it clears a flag that the next userRecord() reads through notifications().
 */
#include "demo/model/pricing.h"
#include "demo/requests/families.h"

namespace demo {
namespace {

QJsonArray notifications(const Call& call)
{
    // Dates count back from the world's clock, so a stopped clock gives the same dates each time:
    // with daysAgo 3, an entry read on the 10th is dated the 7th. An entry is unseen only while it
    // is marked unread and the customer's flag is still set.
    return mapped(call.customer.notifications, [&](const QJsonObject& entry) {
        return QJsonObject{{"id", entry["id"]},
                           {"text", call.text(entry["text"])},
                           {"date", call.world.now().addDays(-entry["daysAgo"].toInt()).toString("dd.MM.yyyy")},
                           {"isSeen", !(entry["unread"].toBool() && call.customer.hasUnreadNotifications)}};
    });
}

Reply userRecord(Call& call)
{
    const Customer& customer = call.customer;
    const DeliveryChoice& choice = customer.choice;
    // The city is looked up for any choice, but the answer leaves it blank while the choice's type
    // is None.
    const QString city = call.text(call.world.brand.place(choice.placeId).cityNames);
    // Marker numbers start one below the ids: sub-brand 1 gets marker 0.
    const auto subBrand = [&](const QJsonObject& brand) {
        return QJsonObject{
            {"id", brand["id"]}, {"logo", call.picture(brand["art"])}, {"markerID", brand["id"].toInt() - 1}};
    };
    return QJsonObject{{"error", false},
                       {"id", customer.id},
                       {"phone", customer.phone},
                       {"name", customer.name},
                       {"dateOfBirth", customer.birthday},
                       {"email", customer.email},
                       {"bonusScore", QString::number(customer.bonuses)},
                       {"lastAddressType", choice.type},
                       {"lastAddressID", choice.addressId},
                       {"lastAddressOrgID", choice.placeId},
                       {"lastAddressName", choice.name},
                       {"lastCityName", choice.type == DeliveryChoice::None ? QString() : city},
                       {"isShowStorieOnStart", false},
                       {"storieID", 0},
                       {"storiesSeen", mapped(customer.storiesSeen,
                                              [](int id) {
                                                  return QJsonObject{{"storieBundleID", id}};
                                              })},
                       {"brands", mapped(call.world.brand.subBrands, subBrand)},
                       {"notifications", notifications(call)}};
}

// Serves both the create and the get route, so creating stores nothing and can be repeated. The
// balance goes out as a number here, but as text in userRecord().
Reply bonusRecord(Call& call)
{
    return QJsonObject{{"bonuses", call.customer.bonuses},
                       {"cardLink", call.world.url + "pages/loyalty-card"},
                       {"qrCodeLink", call.world.url + QString("pictures/card/%1.png").arg(call.customer.id)},
                       {"coefficient", QString::number(Pricing::rule("cashbackPercent"))}};
}

Reply infoAndContacts(Call& call)
{
    const QJsonObject data = content("account");
    const auto contact = [&](const QJsonObject& entry) {
        return QJsonObject{
            {"type", entry["type"]}, {"data", entry["data"]}, {"additionalData", call.text(entry["note"])}};
    };
    return QJsonObject{{"error", false},
                       {"deliveryAndPayment", call.text(data["deliveryArticle"])},
                       {"bonusesInfo", call.text(data["bonusArticle"])},
                       {"privacyPolicy", call.world.url + "pages/privacy"},
                       {"contacts", mapped(objects(data["contacts"]), contact)}};
}

Reply referral(Call& call)
{
    // The reward passes through the brand's money conversion, and the same text fills both bonus
    // fields.
    const QString reward = QString::number(call.money(Pricing::rule("referralBonuses")));
    return QJsonObject{{"error", false},
                       {"referalCode", QString("FRIEND%1").arg(call.customer.id)},
                       {"bonusScore", reward},
                       {"referalBonuses", reward}};
}

Reply startUpPopUp(Call& call)
{
    // Both flags are fixed at false, and both store links lead to the same page of this server.
    return QJsonObject{{"error", false},
                       {"isShowUpdateMessage", false},
                       {"isShowStartupPopUp", false},
                       {"googlePlayLink", call.world.url + "pages/store"},
                       {"appStoreLink", call.world.url + "pages/store"}};
}

Reply markNotificationsSeen(Call& call)
{
    // There is one flag for the whole list, so every unread entry turns seen at once; the entries
    // themselves stay as they are.
    call.customer.hasUnreadNotifications = false;
    return done();
}

Reply textPage(const Call& call, const QString& name)
{
    // An unknown name yields an undefined value, which is not an object and so ends in a 404.
    const QJsonValue page = content("account").value("pages")[name];
    if (!page.isObject())
        return Reply::failure(404);
    // Title and text are read as plain strings, not through call.text(), so the "lang" header has
    // no effect on them.
    return call.page("text.html", {{"title", page["title"].toString()}, {"text", page["text"].toString()}});
}

} // namespace

Routes accountRoutes()
{
    // Acknowledges a request without reading or storing any of its fields.
    const auto accept = [](Call&) { return done(); };
    // A route that names no access gets GuestOrCustomer from the default in Route. The path
    // "pages/" ends in a slash, so a link such as "pages/privacy" reaches textPage() with
    // "privacy" as the rest.
    return {
        {"POST", "NewApi/User/GetAccountInfo.php", userRecord},
        {"POST", "NewApi/User/CreateRivezodirData.php", bonusRecord},
        {"POST", "NewApi/User/GetRivezodirData.php", bonusRecord},
        {"POST", "NewApi/User/SetFirebaseToken.php", accept},
        {"POST", "NewApi/User/SendSupportMessage.php", accept},
        {"POST", "NewApi/User/SetNotificationsSeen.php", markNotificationsSeen},
        {"POST", "NewApi/User/GetPopUpData.php", startUpPopUp},
        {"GET", "NewApi/User/GetUserInfoAndContacts.php", infoAndContacts},
        {"GET", "NewApi/User/GetReferal.php", referral, Access::Customer},
        {"GET", "NewApi/Misc/Agreement.php", [](Call& call) { return textPage(call, "agreement"); }, Access::Anyone},
        {"GET", "pages/", [](Call& call) { return textPage(call, call.rest); }, Access::Anyone}};
}

} // namespace demo
