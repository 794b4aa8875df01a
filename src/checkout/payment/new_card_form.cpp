/*
 * Collects a new card, has `CryptogramGenerator` turn it into a cryptogram and gives that to the
 * opener. A session ends either in `accept`, which runs the success callback, or in `Close`, which
 * runs the exit callback. A rejection keeps the form open with the field marked, so that the
 * customer can correct it and press on again. The card's fields are emptied both on opening and on
 * hiding.
 */
#include "checkout/payment/new_card_form.h"

#include "foundation/shell/back_stack.h"

void CardCreationScript::Open(const QString& publicId, CryptogramGenerator::Success onSuccess,
                              std::function<void()> onExit)
{
    m_publicId = publicId;
    m_onSuccess = std::move(onSuccess);
    m_onExit = std::move(onExit);
    node()->show();
    forgetCard();
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

void CardCreationScript::Next()
{
    waiting = true;
    // Four digits, month then year: `0527` is sent as `05` and `27`.
    const QString date = cardDateInput->text();
    CryptogramGenerator::GenerateCryptogram(cardCVVInput->text(), cardNumberInput->text(), date.left(2), date.mid(2, 2),
                                            m_publicId, std::bind_front(&CardCreationScript::accept, this),
                                            std::bind_front(&CardCreationScript::markRejected, this));
}

void CardCreationScript::Close()
{
    PressBackManager::CloseLastWindow(this);
    // Taken out before it runs, so a second close does not report the exit again.
    if (const auto onExit = std::exchange(m_onExit, {}))
        onExit();
    node()->hide();
}

void CardCreationScript::onCreated()
{
    const auto watch = [this](const InputField* field, QProperty<bool>* error) {
        // An edit removes the mark of the edited field alone, but `complete` is worked out from
        // all three. Only lengths are compared: at least 16 for the number, exactly 4 for the date
        // and 3 for the code.
        connect(field, &InputField::textChanged, this, [this, error] {
            *error = false;
            complete = cardNumberInput->text().size() >= 16 && cardDateInput->text().size() == 4 &&
                       cardCVVInput->text().size() == 3;
        });
    };
    watch(cardNumberInput, &cardNumberError);
    watch(cardDateInput, &cardDateError);
    watch(cardCVVInput, &cardCVVError);
}

// Also drops an answer that is still due: a customer who has left the form must not be charged.
void CardCreationScript::forgetCard()
{
    CryptogramGenerator::cancel();
    for (InputField* field : {cardNumberInput, cardDateInput, cardCVVInput})
        field->setText({});
    markRejected(std::nullopt);
}

void CardCreationScript::accept(const QString& cryptogram)
{
    // `m_onExit` is left alone here, since the opener's work goes on with the cryptogram.
    PressBackManager::CloseLastWindow(this);
    node()->hide();
    if (const auto onSuccess = std::exchange(m_onSuccess, {}))
        onSuccess(cryptogram);
}

void CardCreationScript::markRejected(std::optional<CryptogramError> field)
{
    waiting = false;
    // An empty optional equals none of the values, so `std::nullopt` clears all the marks. Month
    // and year share one input and therefore one mark.
    cardCVVError = field == CryptogramError::cvv;
    cardNumberError = field == CryptogramError::cardNumber;
    cardDateError = field == CryptogramError::expDateMonth || field == CryptogramError::expDateYear;
}
