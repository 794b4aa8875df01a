/*
 * Collects a new customer's details, creates the account and finds out what happened when the
 * answer is unclear. SaveData checks the fields, may ask about age and goes on to
 * ContinueWithValidate, which sends the form. A token ends in enter; a bare refusal or a lost
 * answer goes to signInInstead, which tries to log in with the same number and proof, as the
 * account may exist by then. m_phoneNumber has two uses: it is sent with both requests, and it
 * tells OpenWindow whose entries the form still holds.
 */
#include "account/sign_in/registration_form.h"

#include "account/sign_in/calendar.h"
#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "platform/operating_system.h"
#include "platform/system/date_chooser.h"

void DatePicker::SelectDate()
{
    // The pop-up's calendar is made at the first choice.
    if (DateChooser* chooser = findInScene<Calendar>())
        chooser->choose(m_date, this, [this](QDate date) {
            setDate(date);
            emit chosen();
        });
}

// Keeps the shown text in step with the date: 7 March 1990 shows as "07.03.1990" and is sent as
// "1990.03.07". A null date gives an empty string in both formats, which is how SaveData sees that
// none was chosen.
void DatePicker::setDate(QDate date)
{
    m_date = date;
    text = date.toString("dd.MM.yyyy");
}

void EnterData::OpenWindow(const QString& phoneNumber, const PhoneProof& proof)
{
    // exchange stores the new number and returns the old one. The proof below is replaced even for
    // the same number, because a customer who comes back may bring another code.
    const bool isSameNumber = phoneNumber == std::exchange(m_phoneNumber, phoneNumber);
    m_proof = proof;
    node()->show();
    if (isSameNumber)
        return;
    for (InputField* input : {inputName, inputMiddleName, inputLastName, inputEmail, inputReferal})
        input->setText({});
    for (QProperty<bool>* frame :
         {&incorrectNameBorder, &incorrectMiddleBorder, &incorrectDateBorder, &incorrectEmailBorder})
        *frame = false;
    dateScript->UnselectDate();
    hasChildren->isOn = false;
}

void EnterData::SaveData()
{
    // All four marks are set before any is tested, so one press shows every fault among them. The
    // last name and the referral code may stay empty.
    incorrectNameBorder = inputName->text().isEmpty();
    incorrectMiddleBorder = inputMiddleName->text().isEmpty();
    incorrectDateBorder = dateScript->date().isEmpty();
    incorrectEmailBorder = !isEmail(inputEmail->text());
    if (incorrectNameBorder || incorrectMiddleBorder || incorrectDateBorder || incorrectEmailBorder)
        return;
    if (!settings->isAgeContolOnRegistration.targetBool)
        return ContinueWithValidate();
    ShowMessage::instance()->Show(
        localised("EnterData/AgeConfirmQuestion", "Вам уже есть 21 год?"),
        localised("EnterData/AgeConfirmTitle", "Подтверждение возраста"),
        localised("MessagePopup/Confirm", "Подтвердить"), localised("messagePopup/Cancel", "Отмена"),
        [this] { ContinueWithValidate(); }, {}, false);
}

void EnterData::OnClickBack()
{
    node()->hide();
    enterPhoneWindow->show();
}

// Lower-cases the text, as the pattern knows small letters only, and needs the whole of it to
// match. The domain must hold a dot, so "mail.example" will do after the @ and "localhost" will
// not; before the @, "ann.lee" passes and "ann..lee" fails, since an atom must follow each dot.
bool EnterData::isEmail(const QString& text)
{
    static const QString atom = "[a-z0-9!#$%&'*+/=?^_`{|}~-]+";
    static const QString label = "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?";
    static const QRegularExpression email(
        QRegularExpression::anchoredPattern(atom + "(?:\\." + atom + ")*@(?:" + label + "\\.)+" + label));
    return email.match(text.toLower()).hasMatch();
}

void EnterData::onCreated()
{
    const auto choose = [this](int id, int) {
        male_toggle->SetSelectedState(id == 0);
        female_toggle->SetSelectedState(id == 1);
    };
    male_toggle->Init(0, localised("EnterData/Male", "Мужчина"), choose, true);
    female_toggle->Init(1, localised("EnterData/Female", "Женщина"), choose, false);

    // A red frame goes as soon as its fault does; none appears before the next press.
    const auto mendedBy = [this](InputField* input, QProperty<bool>& frame, auto isRight) {
        connect(input, &InputField::edited, this, [input, &frame, isRight] {
            if (isRight(input->text()))
                frame = false;
        });
    };
    const auto isFilled = [](const QString& text) { return !text.isEmpty(); };
    mendedBy(inputName, incorrectNameBorder, isFilled);
    mendedBy(inputMiddleName, incorrectMiddleBorder, isFilled);
    mendedBy(inputEmail, incorrectEmailBorder, &EnterData::isEmail);
    connect(dateScript, &DatePicker::chosen, this, [this] { incorrectDateBorder = false; });
    // What one customer typed is not offered to the next.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { m_phoneNumber.clear(); });
}

void EnterData::doubtCode()
{
    busy = false;
    ShowMessage::instance()->Show(
        localised("EnterData/CodeMayBeWrong",
                  "Аккаунт не создан. Возможно, код из SMS введён с ошибкой. Исправьте код, и вы вернётесь к анкете "
                  "со всем, что в ней заполнено"),
        localised("Comon/Error", "Ошибка"), localised("EnterData/ChangeCode", "Изменить код"),
        localised("MessagePopup/Cancel", "Отмена"),
        [this] {
            // The form is hidden but m_phoneNumber stays, so opening it again for the same number
            // with a corrected code finds the entries in place.
            node()->hide();
            emit codeDoubted();
        },
        {}, true);
}

void EnterData::ContinueWithValidate()
{
    // The age question can be answered after the form was left. By then onHidden has destroyed the
    // visit, and the request would have no owner.
    if (!isShown())
        return;
    busy = true;
    // Only a typed code can be mistyped, so the doubt is passed on for a code and not for the
    // bot's token. A refusal with words goes to takeToken, which shows them.
    const auto created = [this](const NewApiDefaultResponce& answer) {
        // A refusal that does not say why may mean that the account is there already, made by a try whose answer
        // was lost.
        if (answer.error && answer.error.text.isEmpty())
            return signInInstead(m_proof.isCode());
        if (takeToken(answer))
            enter();
    };
    orAskToRetry(server()
                     .post("NewApi/Auth/CreateAccount.php")
                     .field("Phone", m_phoneNumber)
                     .field("Name", inputName->text() + ' ' + inputMiddleName->text() + ' ' + inputLastName->text())
                     .field("Birthday", dateScript->date())
                     .field("Email", inputEmail->text())
                     .field("ReferalCode", inputReferal->text())
                     .field("Gender", female_toggle->isSelected() ? "F" : "M")
                     .field("OS", nameOf(service<OperatingSystem>()))
                     .field("Children", hasChildren->isOn.value())
                     .field(m_proof.field, m_proof.value)
                     .then<NewApiDefaultResponce>(visit(), created)
                     .changes(AfterLoss::ReadAgain, [this] { signInInstead(false); }));
}

void EnterData::signInInstead(bool mayDoubtCode)
{
    busy = true;
    const auto answered = [this, mayDoubtCode](const NewApiDefaultResponce& answer) {
        // Bare means an error without text, or no error but no token either. After a lost creation
        // answer mayDoubtCode is false, and the same refusal ends as the retry message of
        // takeToken.
        const bool isBareRefusal = answer.error ? answer.error.text.isEmpty() : answer.token.isEmpty();
        // No account was made, and the server refused it without saying why: the code may be wrong.
        if (isBareRefusal && mayDoubtCode)
            return doubtCode();
        // Otherwise the server's words, or, as it is now known that there is no account, a request to try again.
        if (takeToken(answer))
            enter();
    };
    // A failed log-in leaves it open whether the account exists, so the pop-up offers the log-in
    // again and not a second creation.
    sendLogIn(m_phoneNumber, m_proof, answered, [this](const QString&) { sayAccountMayBeMade(); });
}

void EnterData::sayAccountMayBeMade()
{
    busy = false;
    ShowMessage::instance()->Show(
        localised("EnterData/MayBeCreated", "Связь прервалась, и неизвестно, создан ли аккаунт. Нажмите «Войти»: "
                                            "если он создан, вы войдёте в него"),
        localised("EnterData/MayBeCreatedTitle", "Аккаунт, возможно, создан"), localised("Profile/SignIn", "Войти"),
        localised("MessagePopup/Cancel", "Отмена"), [this] { signInInstead(false); }, {}, true);
}

// Comes after takeToken has returned true: the token is saved and the form already hidden.
void EnterData::enter()
{
    if (settings->isNeedCitySelector.targetBool) {
        chooseCityWindow->node()->show();
        chooseCityWindow->OpenWindow();
        PressBackManager::OpenWindow(chooseCityWindow, [this] { chooseCityWindow->CloseWindow(); });
    } else {
        AuthScript::instance()->OpenMainWindow();
        Constaints::instance()->CreateBonusesData();
    }
}
