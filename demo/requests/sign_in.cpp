/*
 * Signs customers in by phone number. A number is proved either by the SMS code, once sendCode has
 * noted the number, or by a bot token whose page has been opened. logIn and createAccount accept
 * both proofs and answer with the token under which the customer is kept in the world. The bot's
 * way has a fixed order: startBotSignIn makes the token, confirmInBot ties a number to it, and
 * pollBot then reports that number.
 */
#include "demo/model/pricing.h"
#include "demo/requests/families.h"

#include <QRegularExpression>

namespace demo {
namespace {

/// Numbers are compared by their digits, however they were typed.
QString normalised(QString phone)
{
    // "+7 (700) 12-34" becomes "+77001234". The plus is added even when no digits are left, so the
    // result is never empty, and provesNumber relies on that.
    return '+' + phone.remove(QRegularExpression("\\D"));
}

QString phoneOf(const Call& call)
{
    return normalised(call.field("Phone"));
}

// Searches the customers one by one, since they are keyed by token and not by phone. An empty
// result means that the number has no account.
QString tokenOf(const World& world, const QString& phone)
{
    for (const auto& [token, customer] : world.customers) {
        if (customer.phone == phone)
            return token;
    }
    return {};
}

bool provesNumber(const Call& call)
{
    const QString phone = phoneOf(call);
    // A code counts only for a number that sendCode has noted. A bot token that is unknown or not
    // yet confirmed gives an empty phone, which cannot equal a number that starts with a plus.
    return (call.world.phonesSentCode.contains(phone) && call.field("Code") == smsCode) ||
           call.world.botPhones.value(call.field("TelegramToken")) == phone;
}

QJsonObject signedIn(const QString& token)
{
    return {{"error", false}, {"success", true}, {"token", token}};
}

Reply checkPhone(Call& call)
{
    return QJsonObject{{"error", false},
                       {"success", true},
                       {"isInArea", true},
                       {"isHaveAccount", !tokenOf(call.world, phoneOf(call)).isEmpty()}};
}

Reply sendCode(Call& call)
{
    const QString phone = phoneOf(call);
    // The length is the only check: the number must have as many characters as customerPhone, plus
    // sign included.
    if (phone.size() != customerPhone.size())
        return QJsonObject{
            {"status", "ERROR"},
            {"status_text", call.text("Неверный номер телефона|Телефон нөмірі қате|Wrong phone number")}};
    call.world.phonesSentCode.insert(phone);
    // The callback is optional. It runs while Service holds its mutex, so it must not call back
    // into Service on the same thread, which would lock the mutex a second time.
    if (call.world.onSms)
        call.world.onSms(phone, smsCode);
    return QJsonObject{{"status", "OK"}, {"status_text", ""}};
}

Reply logIn(Call& call)
{
    const QString token = tokenOf(call.world, phoneOf(call));
    // An unknown number and a missing proof get the same refusal.
    return token.isEmpty() || !provesNumber(call) ? refusal() : signedIn(token);
}

Reply createAccount(Call& call)
{
    World& world = call.world;
    // A number that already has an account is refused, which keeps one customer per phone and the
    // answer of tokenOf unambiguous.
    if (!provesNumber(call) || !tokenOf(world, phoneOf(call)).isEmpty())
        return refusal();
    // Any code beginning with FRIEND in upper or lower case earns the extra bonuses: "friend12"
    // does, "myfriend" does not.
    const bool isInvited = call.field("ReferalCode").startsWith("FRIEND", Qt::CaseInsensitive);
    const int id = world.newId();
    const QString token = QString("demo_token_%1").arg(id);
    // The birthday arrives as 2001.02.03 and is kept as 03.02.2001. Text that is no such date is
    // kept as an empty string, because an invalid QDate formats to one.
    world.customers[token] = {
        .id = id,
        .phone = phoneOf(call),
        .name = call.field("Name").simplified(),
        .birthday = QDate::fromString(call.field("Birthday"), "yyyy.MM.dd").toString("dd.MM.yyyy"),
        .email = call.field("Email"),
        .bonuses = call.money(Pricing::rule("welcomeBonuses") + (isInvited ? Pricing::rule("referralBonuses") : 0))};
    return signedIn(token);
}

Reply startBotSignIn(Call& call)
{
    const QString token = QString("bot%1").arg(call.world.newId());
    // The empty phone marks the token as issued but not confirmed.
    call.world.botPhones.insert(token, {});
    return QJsonObject{
        {"isSuccess", true}, {"isInArea", true}, {"token", token}, {"urlToBot", call.world.url + "bot/" + token}};
}

/// Opening `bot/<token>` confirms the regular customer's number, and `bot/<token>/<digits>` any other.
Reply confirmInBot(Call& call)
{
    const auto entry = call.world.botPhones.find(call.rest.section('/', 0, 0));
    if (entry == call.world.botPhones.end())
        return Reply::failure(404);
    // Takes all that follows the first slash, so "bot7/123" gives "123" and "bot7" alone gives
    // nothing.
    const QString digits = call.rest.section('/', 1);
    *entry = digits.isEmpty() ? customerPhone : normalised(digits);
    return call.page("text.html", {{"title", "Номер подтверждён"}, {"text", *entry + ". Вернитесь в приложение."}});
}

Reply pollBot(Call& call)
{
    const QString phone = call.world.botPhones.value(call.field("Token"));
    // An empty phone means not confirmed yet, and the app can ask again. The number is sent
    // without its leading plus.
    return QJsonObject{{"isSuccess", !phone.isEmpty()}, {"phone", phone.mid(1)}};
}

} // namespace

Routes signInRoutes()
{
    return {{"POST", "NewApi/Auth/CheckPhone.php", checkPhone, Access::Anyone},
            {"POST", "NewApi/Auth/SendCode.php", sendCode, Access::Anyone},
            {"POST", "NewApi/Auth/LogIn.php", logIn, Access::Anyone},
            {"POST", "NewApi/Auth/CreateAccount.php", createAccount, Access::Anyone},
            {"POST", "NewApi/TelegramAuth/AddTelegramToken.php", startBotSignIn, Access::Anyone},
            {"POST", "NewApi/TelegramAuth/GetTelegramPhone.php", pollBot, Access::Anyone},
            {"GET", "bot/", confirmInBot, Access::Anyone}};
}

} // namespace demo
