/*
 * Shows one order on a sheet, repeats it and takes its payment through to a result. Both
 * OpenOrder() methods set the state and go through Open(), which resets the busy flags, fills the
 * dishes and opens the sheet. Payment runs from PayForOrder() through the payment page to
 * checkPayment(), whose result goes into m_paid or m_unconfirmed. Those sets outlive the order on
 * the sheet, so a later opening starts from them even when its record is older. Answers may come
 * late, so several are matched with the shown order through isShowing() first.
 */
#include "checkout/history/order_panel.h"

#include "checkout/cart/cart_manager.h"
#include "checkout/history/order_texts.h"
#include "checkout/payment/payment_page.h"
#include "checkout/payment/payment_status.h"
#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/tab_bar.h"

namespace {
QString notPaidText()
{
    return ' ' + localised("Vantrel/NotPaid", "не оплачен");
}
} // namespace

void OrderPlate::Init(const GetOrderResponcePlates& plate)
{
    titleText = QString::number(plate.count) + " x " + plate.name;
    massText = plate.mass;
    // What came free (a gift, a sauce within the free ones) reads as the cart and the options write it.
    priceText = plate.price == 0 ? localised("Vantrel/NoPay", "Бесплатно") : moneyText(plate.price);
    pictureUrl = plate.thumbnailPicture;
}

void OrderPanelRows::AddRow(const QString& title, const QString& body)
{
    if (auto* row = rows->add<OrderDetail>()) {
        row->title = title;
        row->body = body;
    }
}

void OrderPanel::OpenOrder(const GetOrderResponceData& order, bool isNewOrder)
{
    m_order = order;
    // An order found paid earlier stays paid, even if the record passed in still says otherwise.
    if (m_paid.contains(order.orderID))
        m_order.isPaid = true;
    m_isNewOrder = isNewOrder;
    m_isFromScanner = false;
    canRepeat = true;
    // This comes before showDetails(), which reads the isUnconfirmed set here.
    showPayment();
    showDetails();
    Open(order.status, order.plates);
    // The list may be older than a payment made since.
    if (!isNewOrder)
        reload(order.orderID);
}

void OrderPanel::OpenOrder(const GetOrderCrmResponse& orderData, const QString& status, const Component* qrscanner,
                           bool success)
{
    // The former order's record is dropped, so that late answers about it no longer match in
    // isShowing().
    m_order = {};
    m_isFromScanner = qrscanner != nullptr;
    canRepeat = false;
    canPay = false;
    isUnconfirmed = false;
    showTitle(success ? localised("Vantrel/OrderTnx", "Благодарим Вас за заказ")
                      : localised("Orders/PayFailed", "Не удалось оплатить заказ"),
              success);
    rowsScript->ClearAll();
    Open(status, orderData.plates());
}

void OrderPanel::RepeatOrder()
{
    // Stays on through the cart fetch that follows, and is cleared by a refusal, a failed request,
    // a failed fetch or the opened cart.
    isRepeating = true;
    const auto take = [this](const DefaultServerResponce& answer) {
        if (answer.success && !answer.error)
            return showCartAfterRepeat();
        isRepeating = false;
        showRefusal(answer,
                    answer.error ? noAccountText() : localised("Vantrel/CantRepeat", "Не удалось повторить заказ"));
    };
    server()
        .post("NewApi/Orders/RepeatOrder.php")
        .field("OrderID", m_order.orderID)
        .unlessCustomerChanged()
        .unreadableFails()
        .failureShowsBody()
        // The cart says whether the dishes went in, so they are not put in twice.
        .changes(AfterLoss::ReadAgain, [this] { showCartAfterRepeat(); })
        .then<DefaultServerResponce>(this, take)
        .failed([this] { isRepeating = false; });
}

void OrderPanel::PayForOrder()
{
    isPaying = true;
    // The id is captured, since m_order may hold another order when the answer comes. What the
    // page reports is ignored: checkPayment() asks for the result instead.
    const auto take = [this, orderID = m_order.orderID](const CreateOrderPaymentResponce& answer) {
        if (!isShowing(orderID))
            return;
        isPaying = false;
        if (answer.error)
            showNoAccountError(answer);
        else if (answer.url.isEmpty())
            showError(localised("Order/NoPayPage", "Не удалось открыть оплату заказа. Попробуйте ещё раз."));
        else
            WebViewPayment::instance()->OpenWebView(answer.url, [this, orderID](int) { checkPayment(orderID); });
    };
    // No money moves before the page is paid, so a page asked for again is no second payment.
    const auto lost = [this, orderID = m_order.orderID] {
        if (!isShowing(orderID))
            return;
        isPaying = false;
        showError(localised("Order/NoPayPage"));
        reload(orderID);
    };
    server()
        .post("NewApi/Orders/CreateOrderPayment.php")
        .field("OrderID", m_order.orderID)
        .unreadableFails()
        .changes(AfterLoss::ReadAgain, lost)
        .then<CreateOrderPaymentResponce>(this, take)
        .failed([this] { isPaying = false; });
}

void OrderPanel::CheckAgain()
{
    // One check at a time, and just for an order whose payment is in doubt.
    if (isUnconfirmed && !isChecking)
        checkPayment(m_order.orderID);
}

void OrderPanel::setUnconfirmed(int orderID, bool unconfirmed)
{
    // The sheet is not redrawn here: the mark counts from the next showPayment().
    if (unconfirmed)
        m_unconfirmed.insert(orderID);
    else
        m_unconfirmed.remove(orderID);
}

void OrderPanel::onMade()
{
    Setting::onMade();
    // Marks may come before the sheet is first shown.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        m_unconfirmed.clear();
        m_paid.clear();
    });
}

void OrderPanel::onCreated()
{
    connect(sheet, &ExpandingPanelMovement::OnClosePanel, this, &OrderPanel::CloseObject);
}

void OrderPanel::Open(const QString& status, const QList<GetOrderResponcePlates>& lines)
{
    // Requests for the former order may still be running, and their answers need not clear these.
    isRepeating = false;
    isPaying = false;
    isChecking = false;
    statusText = status;
    plates->fill<OrderPlate>(lines, [](OrderPlate& row, const GetOrderResponcePlates& plate) { row.Init(plate); });
    sheet->Open();
}

void OrderPanel::CloseObject()
{
    // Cleared as it is read, so one scan leads home once.
    if (std::exchange(m_isFromScanner, false))
        LowerPanelScript::instance()->PressHome();
}

void OrderPanel::showTitle(const QString& text, bool isGood)
{
    titleText = text;
    titleColor = (isGood ? correctTitle : errorTitle).targetColor;
}

void OrderPanel::showPayment()
{
    // The doubt is settled first, as it rules out paying: an unpaid order marked unconfirmed gets
    // canPay false and the plain title. A new order that awaits payment is titled as unpaid, not
    // thanked.
    isUnconfirmed = isUnconfirmedNow();
    canPay = !isUnconfirmed && m_order.awaitsOnlinePayment();
    if (canPay)
        showTitle(orderTitle(m_order.orderID) + notPaidText() + '!', false);
    else if (m_isNewOrder && !isUnconfirmed)
        showTitle(localised("Vantrel/OrderTnx", "Благодарим Вас за заказ") + " №" + QString::number(m_order.orderID),
                  true);
    else
        showTitle(orderTitle(m_order.orderID), true);
}

void OrderPanel::showDetails()
{
    rowsScript->ClearAll();
    for (const auto& [title, body] : orderDetails(m_order, isUnconfirmed))
        rowsScript->AddRow(title, body);
}

void OrderPanel::showCartAfterRepeat()
{
    // Without the cart, the order stays here and may be repeated again.
    CartManager::instance()->GetCartData([this] { showRepeatedCart(); }, [this] { isRepeating = false; });
}

void OrderPanel::showRepeatedCart()
{
    Close();
    isRepeating = false;
    LowerPanelScript::instance()->PressCart();
}

void OrderPanel::checkPayment(int orderID)
{
    // The page may close after the sheet has gone on to another order, which must not appear as
    // being checked.
    if (isShowing(orderID))
        isChecking = true;
    const auto answered = [this, orderID](bool isPaid) {
        // The result is recorded, and paid() sent, before asking what is shown, so it holds for
        // the next opening too.
        m_unconfirmed.remove(orderID);
        if (isPaid) {
            m_paid.insert(orderID);
            emit paid();
        } else {
            showError(localised("Comon/Order", "Заказ") + notPaidText());
        }
        if (!isShowing(orderID))
            return;
        isChecking = false;
        m_order.isPaid = isPaid;
        // Thanks are for the order just placed, not for its payment.
        m_isNewOrder = false;
        showPayment();
        // This follows showPayment(), which sets a title of its own that this one replaces.
        showTitle(orderTitle(orderID) + (isPaid ? QString() : notPaidText()), isPaid);
        showDetails();
        if (isPaid) {
            // The status said that the order awaited its payment.
            statusText = QString();
            // m_paid already holds the id, so a record that still says unpaid cannot undo this.
            reload(orderID);
        }
    };
    // Whether the page took the money is not known, so it is not offered again.
    const auto lost = [this, orderID] {
        // Marked before showPayment(), which takes isUnconfirmed from this set and so withholds
        // paying.
        m_unconfirmed.insert(orderID);
        emit paymentUnconfirmed(orderID);
        if (!isShowing(orderID))
            return;
        isChecking = false;
        showPayment();
        showDetails();
    };
    checkOrderPayment(this, orderID, 1, answered, lost);
}

// A refusal, or an answer for an order no longer shown, changes nothing. The dish rows stay as
// Open() filled them; the status, title, payment state and details are redrawn.
void OrderPanel::reload(int orderID)
{
    server()
        .post("NewApi/Orders/GetOrderData.php")
        .withLanguage()
        .field("OrderID", orderID)
        .silent()
        .unlessCustomerChanged()
        .then<GetOrderResponceData>(this, [this, orderID](const GetOrderResponceData& order) {
            if (order.error || order.orderID != orderID || !isShowing(orderID))
                return;
            // The whole record is replaced, so isPaid has to be settled against m_paid again
            // before showPayment() reads it: with 57 in the set and a record of 57 that says
            // unpaid, it becomes true.
            m_order = order;
            // The server may not have heard from the bank yet, but the check has; and an order found paid stays paid
            // when it is opened again from a list read before.
            if (m_order.isPaid)
                m_paid.insert(orderID);
            m_order.isPaid = m_paid.contains(orderID);
            statusText = m_order.status;
            showPayment();
            showDetails();
        });
}
