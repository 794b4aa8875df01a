#include "checkout/history/order_panel.h"

#include "checkout/cart/cart_manager.h"
#include "checkout/history/order_texts.h"
#include "checkout/payment/payment_page.h"
#include "checkout/payment/payment_status.h"
#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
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
    priceText = moneyText(plate.price);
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
    m_isFromScanner = false;
    canRepeat = true;
    canPay = order.awaitsOnlinePayment();
    if (canPay)
        showTitle(orderTitle(m_order.orderID) + notPaidText() + '!', false);
    else if (isNewOrder)
        showTitle(localised("Vantrel/OrderTnx", "Благодарим Вас за заказ") + " №" + QString::number(m_order.orderID),
                  true);
    else
        showTitle(orderTitle(m_order.orderID), true);
    showDetails();
    Open(order.status, order.plates);
}

void OrderPanel::OpenOrder(const GetOrderCrmResponse& orderData, const QString& status, const Component* qrscanner,
                           bool success)
{
    m_order = {};
    m_isFromScanner = qrscanner != nullptr;
    canRepeat = false;
    canPay = false;
    showTitle(success ? localised("Vantrel/OrderTnx", "Благодарим Вас за заказ")
                      : localised("Orders/PayFailed", "Не удалось оплатить заказ"),
              success);
    rowsScript->ClearAll();
    Open(status, orderData.plates());
}

void OrderPanel::RepeatOrder()
{
    isRepeating = true;
    const auto take = [this](const DefaultServerResponce& answer) {
        if (answer.success && !answer.error) {
            CartManager::instance()->GetCartData([this] { showRepeatedCart(); });
            return;
        }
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
        .then<DefaultServerResponce>(this, take)
        .failed([this] { isRepeating = false; });
}

void OrderPanel::PayForOrder()
{
    isPaying = true;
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
    server()
        .post("NewApi/Orders/CreateOrderPayment.php")
        .field("OrderID", m_order.orderID)
        .unreadableFails()
        .then<CreateOrderPaymentResponce>(this, take)
        .failed([this] { isPaying = false; });
}

void OrderPanel::onCreated()
{
    connect(sheet, &ExpandingPanelMovement::OnClosePanel, this, &OrderPanel::CloseObject);
}

void OrderPanel::Open(const QString& status, const QList<GetOrderResponcePlates>& lines)
{
    isRepeating = false;
    isPaying = false;
    statusText = status;
    plates->fill<OrderPlate>(lines, [](OrderPlate& row, const GetOrderResponcePlates& plate) { row.Init(plate); });
    sheet->Open();
}

void OrderPanel::CloseObject()
{
    if (std::exchange(m_isFromScanner, false))
        LowerPanelScript::instance()->PressHome();
}

void OrderPanel::showTitle(const QString& text, bool isGood)
{
    titleText = text;
    titleColor = (isGood ? correctTitle : errorTitle).targetColor;
}

void OrderPanel::showDetails()
{
    rowsScript->ClearAll();
    for (const auto& [title, body] : orderDetails(m_order))
        rowsScript->AddRow(title, body);
}

void OrderPanel::showRepeatedCart()
{
    Close();
    isRepeating = false;
    LowerPanelScript::instance()->PressCart();
}

void OrderPanel::checkPayment(int orderID)
{
    checkOrderPayment(this, orderID, 1, [this, orderID](bool isPaid) {
        if (isPaid)
            emit paid();
        else
            showError(localised("Comon/Order", "Заказ") + notPaidText());
        if (!isShowing(orderID))
            return;
        canPay = !isPaid;
        showTitle(orderTitle(orderID) + (isPaid ? QString() : notPaidText()), isPaid);
        m_order.isPaid = isPaid;
        showDetails();
        if (isPaid) {
            // The status said that the order awaited its payment.
            statusText = QString();
            reload(orderID);
        }
    });
}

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
            m_order = order;
            // The server may not have heard from the bank yet, but the check has.
            m_order.isPaid = true;
            statusText = order.status;
            showDetails();
        });
}
