#include "account/sign_in/code_screen.h"

#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"

namespace {
constexpr int codeLength = 4;
}

void EnterCode::OpenWindow(const QString& number, bool isHaveAccount, const QString& shown)
{
    // Emptied here rather than whenever the screen is shown, so that digits typed as it comes in are kept.
    incorrectBorder = false;
    inputCode->setText({});
    node()->show();
    // Being shown selects the field, so that the code can be typed at once.
    phoneNumber = number;
    shownNumber = shown.isEmpty() ? number : shown;
    m_isHaveAccount = isHaveAccount;
    isSent = true;
    setTimer(isCountingDown() ? m_timer : maxTimer);
}

void EnterCode::SendCode()
{
    if (isSent)
        return;
    isSent = true;
    setTimer(maxTimer);
    orAskToRetry(server()
                     .post("NewApi/Auth/SendCode.php")
                     .withLanguage()
                     .field("Phone", phoneNumber.value())
                     .then<SendCodeResponce>(visit(),
                                             [this](const SendCodeResponce& answer) {
                                                 if (!answer.wasSent())
                                                     fail(::refusalText(answer, retryText()));
                                             })
                     .changes(AfterLoss::SayItMayBeDone, [this] { sayCodeMayBeSent(); }));
}

void EnterCode::OnClickBack()
{
    node()->hide();
    enterPhoneWindow->show();
}

void EnterCode::onCreated()
{
    // Once its code has been used, a countdown must not keep the next sign-in from getting an SMS.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { m_timer = 0; });
    connect(inputCode, &InputField::edited, this, [this] {
        incorrectBorder = false;
        if (inputCode->text().size() == codeLength)
            CheckCode();
    });
    // The registration was refused, perhaps for a mistyped code: the customer types it again here.
    connect(enterDataWindow, &EnterData::codeDoubted, this, [this] { OpenWindow(phoneNumber, false, shownNumber); });
}

void EnterCode::onShown()
{
    SignInStep::onShown();
    inputCode->select();
}

void EnterCode::onFrame(double frameTime)
{
    if (isCountingDown())
        setTimer(m_timer - frameTime);
    else
        isSent = false;
}

void EnterCode::sayCodeMayBeSent()
{
    ShowMessage::instance()->Show(localised("SignIn/CodeMayBeSent",
                                            "Связь прервалась, но SMS с кодом, возможно, уже отправлено. Если оно не "
                                            "придёт, запросите код ещё раз, когда закончится отсчёт"),
                                  localised("SignIn/CodeMayBeSentTitle", "Код, возможно, отправлен"));
    giveFieldBackAfterMessage();
}

void EnterCode::fail(const QString& message)
{
    SignInStep::fail(message);
    giveFieldBackAfterMessage();
}

void EnterCode::giveFieldBackAfterMessage()
{
    connect(
        ShowMessage::instance(), &ShowMessage::closing, visit(),
        [this] {
            inputCode->setText({});
            inputCode->select();
        },
        Qt::SingleShotConnection);
}

void EnterCode::CheckCode()
{
    const PhoneProof proof = PhoneProof::code(inputCode->text());
    if (!m_isHaveAccount) {
        node()->hide();
        return enterDataWindow->OpenWindow(phoneNumber, proof);
    }
    busy = true;
    sendLogIn(phoneNumber, proof, [this](const NewApiDefaultResponce& answer) {
        const bool accepted = takeToken(answer);
        // Only a refusal that does not say why is taken for a mistyped code.
        incorrectBorder = !accepted && answer.error.text.isEmpty();
        if (!accepted)
            return;
        AuthScript::instance()->OpenMainWindow();
        Constaints::instance()->CreateBonusesData();
    });
}

void EnterCode::setTimer(double seconds)
{
    m_timer = seconds;
    waitTimeText = QString::number(int(seconds));
}
