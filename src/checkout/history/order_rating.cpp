/*
 * Asks the customer to rate past orders, one sheet after another. LoadAllOrders() fills the queue,
 * and StartRating() takes its first order and passes itself on as the callback that runs when the
 * sheet closes. Pressing the button dismisses the order if no star is chosen, and otherwise sends
 * the rating. While a rating is on its way the sheet waits for sent() or mayBeSent(), and
 * isSending lets one outcome through.
 */
#include "checkout/history/order_rating.h"

#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

namespace {
struct RateOrdersResponce {
    Refusal error;
    QList<RateOrderResponce> orders;
    RECORD(error, orders)
};
} // namespace

void RateOptionScript::Init(const QString& title)
{
    text = title;
    isSelected = false;
}

void RateOrderScript::Init(const RateOrderResponce& order, std::function<void()> closeCallback)
{
    m_order = order;
    m_closeCallback = std::move(closeCallback);
    // No star means that the button stands for dismissal; the options stay empty until
    // SelectStar() chooses their kind.
    showStars(0);
    titleText = localised("RateOrder/OrderQuestion", "Как вам недавний заказ?");
    subtitleText = localised("RateOrder/OrderSum", "Сумма заказа") + ": " + order.price + currencySign();
    buttonText = localised("RateOrder/NoMore", "Больше не показывать");
    inputComment->setText({});
    options->clear();
    isSending = false;
    sheet->Open();
}

void RateOrderScript::SelectStar(int star)
{
    showStars(star);
    // Three stars bring the negative options, four the positive ones. The rows are filled again at
    // each choice, so earlier ticks are lost even when going from 4 to 5.
    const bool isPleased = star >= 4;
    buttonText = localised("RateOrder/Rate", "Оценить");
    titleText = isPleased ? localised("RateOrder/Thx", "Спасибо за оценку :)")
                          : localised("RateOrder/TooBad", "Жаль, что так получилось :(");
    subtitleText = isPleased ? localised("RateOrder/TellUsEnjoy", "Расскажите, что вам понравилось?")
                             : localised("RateOrder/TellUsBad", "Расскажите, что именно вам не понравилось?");
    options->fill<RateOptionScript>(isPleased ? m_order.positiveOptions : m_order.negativeOptions,
                                    [](RateOptionScript& option, const QString& title) { option.Init(title); });
}

void RateOrderScript::PressRateButton()
{
    if (isSending)
        return;
    if (targetStars == 0) {
        // Nothing that the customer wrote is lost if this fails: the order is offered again.
        sheet->Close();
        server()
            .post("NewApi/Orders/DontShowOrderRateProposal.php")
            .field("OrderID", m_order.orderID)
            .changes(AfterLoss::ReadAgain);
        return;
    }
    // With "A" and "C" ticked out of three, the text holds those two, each followed by a line
    // break.
    QString ticked;
    for (const RateOptionScript* option : options->rows<RateOptionScript>())
        if (option->isSelected)
            ticked += option->text.value() + '\n';
    // Blocks a second press, and tells sent() and mayBeSent() that an outcome is still awaited.
    isSending = true;
    // The sheet waits for the answer, so that a rating which is not taken keeps what the customer has chosen.
    server()
        .post("NewApi/Orders/RateOrder.php")
        .field("OrderID", m_order.orderID)
        .field("Stars", targetStars.value())
        .field("Options", ticked)
        .field("Comment", inputComment->text())
        .unlessCustomerChanged()
        .silent()
        .unreadableFails()
        .then<DefaultServerResponce>(this,
                                     [this, orderID = m_order.orderID](const auto& answer) {
                                         sent(orderID, !answer.error, refusalText(answer, notSentText()));
                                     })
        // An order whose rating did not arrive is offered again at the next start.
        .changes(AfterLoss::SayItMayBeDone, [this, orderID = m_order.orderID] { mayBeSent(orderID); })
        .failed([this, orderID = m_order.orderID] { sent(orderID, false, notSentText()); });
}

void RateOrderScript::mayBeSent(int orderID)
{
    // The sheet may have gone on to another order, or another outcome may have come first.
    if (orderID != m_order.orderID || !isSending)
        return;
    isSending = false;
    // Closing also brings up the next waiting order through m_closeCallback.
    sheet->Close();
    ShowMessage::instance()->Show(localised("RateOrder/MayBeSent", "Ответ сервера не пришёл, и оценка, возможно, "
                                                                   "уже у нас. Если заказ предложат оценить снова, "
                                                                   "значит, она не дошла."),
                                  localised("RateOrder/MayBeSentTitle", "Оценка, возможно, отправлена"));
}

void RateOrderScript::onCreated()
{
    connect(sheet, &ExpandingPanelMovement::closed, this, [this] {
        // The callback is taken out before it runs, because it may call Init(), which stores the
        // next one; emptying the member afterwards would wipe that and end the queue early.
        if (const auto next = std::exchange(m_closeCallback, {}))
            next();
    });
}

void RateOrderScript::sent(int orderID, bool isTaken, const QString& failure)
{
    if (orderID != m_order.orderID || !isSending)
        return;
    isSending = false;
    // A refused rating leaves the sheet open with isSending off, so it can be sent again.
    if (isTaken)
        sheet->Close();
    else
        showError(failure);
}

QString RateOrderScript::notSentText()
{
    return localised("RateOrder/NotSent", "Не удалось отправить оценку. Попробуйте ещё раз.");
}

void RateOrderScript::showStars(int count)
{
    targetStars = count;
    // A count of 3 colours the places 0, 1 and 2 as selected.
    for (int index = 0; index < stars.size(); ++index)
        stars[index]->setColor((index < count ? settings->selectedColor : settings->unselectedColor).targetColor);
}

void RateOrdersManager::LoadAllOrders()
{
    server()
        .get("NewApi/Orders/GetUnratedOrders.php")
        .withLanguage()
        .unlessCustomerChanged()
        .then<RateOrdersResponce>(this, [this](const RateOrdersResponce& answer) {
            // A refusal empties the queue, so StartRating() then opens nothing.
            m_waiting = answer.error ? QList<RateOrderResponce>() : answer.orders;
            if (answer.error)
                showNoAccountError(answer);
            StartRating();
        });
}

void RateOrdersManager::StartRating()
{
    // Each call takes one order off, so three waiting orders give three sheets and the fourth call
    // does nothing.
    if (!m_waiting.isEmpty())
        rateOrderScript->Init(m_waiting.takeFirst(), [this] { StartRating(); });
}
