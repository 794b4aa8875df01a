/*
 * Takes the customer from a phone number to the next sign-in screen by one of two roads, SMS or
 * messenger bot. PressNext locates the device and passes the typed number to CheckPhone;
 * SignWithTelegram gets a token, opens the bot and starts a poll that onFrame drives until pollBot
 * is given a number for the same CheckPhone. From there the SMS road leads to the code screen, and
 * the bot road to a log-in or the registration form. m_poll is engaged only while the bot is
 * awaited, so whatever ends the wait must reset it.
 */
#include "account/sign_in/phone_screen.h"

#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"

namespace {

constexpr int numberLength = 10;
constexpr double pollPeriod = 0.5;
constexpr double pollLimit = 10;

struct TelegramServerResponce {
    Refusal error;
    bool isSuccess = false;
    QString token;
    QString urlToBot;
    QString phone;
    bool isInArea = false;
    QString outOfAreaTitle;
    QString outOfAreaMessage;
    RECORD(error, isSuccess, token, urlToBot, phone, isInArea, outOfAreaTitle, outOfAreaMessage)
};

} // namespace

void EnterPhone::PressNext()
{
    if (m_poll)
        return;
    incorrectBorder = inputPhone->text().size() != numberLength;
    // hasConsent stands first because it also sets the toggle's mark. With the sides swapped,
    // seven digits and an unticked toggle would mark the field alone, and the toggle only at a
    // later press.
    if (!hasConsent() || incorrectBorder)
        return;
    busy = true;
    // An earlier search is stopped first, so that two presses do not end in two checks. The number
    // is captured at the press: edits made while the position is sought do not change what is
    // sent.
    m_locating.stop();
    m_locating = startRoutine(DeviceLocation::locateOnce(
        [this, phone = "+7" + inputPhone->text()](auto position) { CheckPhone(phone, Road::Sms, position); }));
}

void EnterPhone::SignWithTelegram()
{
    if (!hasConsent())
        return;
    busy = true;
    const auto startPoll = [this](const TelegramServerResponce& answer) {
        if (answer.error)
            return fail(::refusalText(answer, retryText()));
        // isInArea starts as false, so an answer that does not set it ends here too; if it brings
        // no text either, refuseArea falls back to the retry message.
        if (!answer.isInArea)
            return refuseArea(answer.outOfAreaMessage, answer.outOfAreaTitle);
        // Without its token nothing could be asked of the bot, and without its address it could not be opened.
        if (!answer.isSuccess || answer.token.isEmpty() || answer.urlToBot.isEmpty())
            return fail(retryText());
        // The token is stored before the poll starts, since pollBot sends it and compares later
        // answers with it. A new BotPoll also sets both counters back to zero if an earlier wait
        // was still running.
        m_telegramToken = answer.token;
        m_poll = BotPoll();
        openOutsideLink(answer.urlToBot);
    };
    orAskToRetry(
        server().post("NewApi/TelegramAuth/AddTelegramToken.php").then<TelegramServerResponce>(visit(), startPoll));
}

void EnterPhone::OpenAgreement()
{
    openOutsideLink(Constaints::instance()->GetServerUrl() + "NewApi/Misc/Agreement.php");
}

void EnterPhone::OnClickBack()
{
    AuthScript::instance()->OpenMainWindow();
}

void EnterPhone::onCreated()
{
    // The frame goes once the number is whole, not at the next press.
    connect(inputPhone, &InputField::edited, this, [this] {
        if (inputPhone->text().size() == numberLength)
            incorrectBorder = false;
    });
}

void EnterPhone::onFrame(double frameTime)
{
    // The time that the customer spends in the messenger does not count.
    if (!m_poll || m_inBackground)
        return;
    if (m_poll->sinceStart > pollLimit) {
        // The poll is dropped before the error is shown; left in place, it would be over the limit
        // on the next frame too, and the message would come again every frame.
        m_poll.reset();
        return fail(localised("SignIn/MessengerCancelled",
                              "Авторизация через телеграм отменена. Пожалуйста повторите попытку"));
    }
    m_poll->sinceStart += frameTime;
    // The frame that polls adds nothing to sinceLast, so the real gap is a little over the period:
    // with frames of 0.25, two bring it to 0.5 and the third asks the bot.
    if (m_poll->sinceLast < pollPeriod) {
        m_poll->sinceLast += frameTime;
    } else {
        m_poll->sinceLast = 0;
        pollBot();
    }
}

void EnterPhone::onHidden()
{
    SignInStep::onHidden();
    m_poll.reset();
    m_inBackground = false;
}

bool EnterPhone::hasConsent()
{
    incorrectToggle = !acceptToggle->isOn;
    return acceptToggle->isOn;
}

void EnterPhone::CheckPhone(const QString& phone, Road road, std::optional<GeoPoint> position)
{
    Request request = server().post("NewApi/Auth/CheckPhone.php");
    request.field("Phone", phone).field("IsTelegram", road == Road::Bot);
    if (position)
        request.field("Lattitude", coordinateText(position->latitude))
            .field("Longitude", coordinateText(position->longitude));
    request.then<NewApiDefaultResponce>(visit(), [this, phone, road](const NewApiDefaultResponce& answer) {
        if (answer.error)
            fail(::refusalText(answer, retryText()));
        else if (!answer.isInArea)
            refuseArea(answer.outOfAreaMessage, answer.outOfAreaTitle);
        else if (road == Road::Sms)
            sendFirstCode(phone, answer.isHaveAccount);
        else
            continueWithBot(phone, answer.isHaveAccount);
    });
    orAskToRetry(request);
}

void EnterPhone::refuseArea(const QString& message, const QString& title)
{
    if (message.isEmpty() && title.isEmpty())
        return fail(retryText());
    busy = false;
    ShowMessage::instance()->Show(message, title);
}

void EnterPhone::sendFirstCode(const QString& phone, bool isHaveAccount)
{
    const auto openCodeScreen = [this, phone, isHaveAccount] {
        node()->hide();
        enterCodeWindow->OpenWindow(phone, isHaveAccount, shownNumber(phone));
    };
    if (enterCodeWindow->isCountingDown())
        return openCodeScreen();

    // One string serves both "temp" and "hash": read twice, the clock could pass into the next
    // second in between, and the two fields would disagree.
    const QString time = QString::number(scene().clock().now().toSecsSinceEpoch());
    const auto sent = [this, openCodeScreen](const SendCodeResponce& answer) {
        if (answer.wasSent())
            return openCodeScreen();
        // The number is well formed, so the field is not marked as mistyped: the server's words say what is wrong.
        fail(::refusalText(answer, retryText()));
    };
    // The SMS may be on its way: the code screen waits for it, and offers another once the countdown ends.
    const auto lost = [this, openCodeScreen] {
        openCodeScreen();
        enterCodeWindow->sayCodeMayBeSent();
    };
    orAskToRetry(server()
                     .post("NewApi/Auth/SendCode.php")
                     .withLanguage()
                     .field("Phone", phone)
                     .field("temp", time)
                     .field("hash", Constaints::instance()->GetHash({phone, time}))
                     .then<SendCodeResponce>(visit(), sent)
                     .changes(AfterLoss::SayItMayBeDone, lost));
}

QString EnterPhone::shownNumber(const QString& phone) const
{
    return phone == "+7" + inputPhone->text() ? "+7 " + inputPhone->shownText() : phone;
}

void EnterPhone::continueWithBot(const QString& phone, bool isHaveAccount)
{
    const PhoneProof proof = PhoneProof::botToken(m_telegramToken);
    if (!isHaveAccount) {
        node()->hide();
        return enterDataWindow->OpenWindow(phone, proof);
    }
    sendLogIn(phone, proof, [this](const NewApiDefaultResponce& answer) {
        if (takeToken(answer))
            AuthScript::instance()->OpenMainWindow();
    });
}

/// Polls overlap, so only the first answer with a number counts, and only for the sign-in that it belongs to.
void EnterPhone::pollBot()
{
    // The token is copied when the request goes out. If this wait times out and a new sign-in
    // begins, m_poll is engaged again, but the tokens differ and the late answer is dropped.
    const auto isCurrent = [this, token = m_telegramToken] { return m_poll && token == m_telegramToken; };
    const auto answered = [this, isCurrent](const TelegramServerResponce& answer) {
        if (!isCurrent())
            return;
        // The bot's sign-in will not come, and the server says why; without a word the poll goes on.
        if (!answer.error.text.isEmpty()) {
            m_poll.reset();
            return fail(answer.error.text);
        }
        if (!answer.isSuccess || answer.phone.isEmpty())
            return;
        m_poll.reset();
        // "79161112233" becomes "+79161112233", the form in which PressNext sends a number.
        CheckPhone(answer.phone.startsWith('+') ? answer.phone : '+' + answer.phone, Road::Bot);
    };
    server()
        .post("NewApi/TelegramAuth/GetTelegramPhone.php")
        .field("Token", m_telegramToken)
        .withoutToken()
        .then<TelegramServerResponce>(visit(), answered)
        .failedWith([this, isCurrent](const QString& error) {
            if (!isCurrent())
                return;
            // One failed request ends the whole wait, unlike an answer without a number, after
            // which polling goes on.
            m_poll.reset();
            fail(error);
        });
}
