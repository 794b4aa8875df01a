/*
 * Loads the customer's orders for a list, whose rows open an order's details, and for a short
 * strip of pictures. Both ask the same server path but treat failure differently: the list is
 * emptied first and shows that it failed, while the strip keeps what it has. An order wanted
 * before the list was there is opened from the answer that fills the rows.
 */
#include "checkout/history/orders_list.h"

#include "checkout/history/order_texts.h"
#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

#include <algorithm>

namespace {
constexpr auto ordersPath = "NewApi/Orders/GetOrdersData.php";
constexpr qsizetype stripSlots = 4;

/// Invalid when it cannot be read. HTML writes the alpha last, where Qt expects it first.
QColor htmlColor(const QString& text)
{
    // Moves the alpha pair to the front of a nine-character text: "#11223380" becomes "#80112233".
    // Other texts go to QColor as they are.
    return QColor(text.startsWith('#') && text.size() == 9 ? QString('#' + text.right(2) + text.mid(1, 6)) : text);
}
} // namespace

void OrderTemplate::Init(const GetOrderResponceData& data, OrdersList* mainScript)
{
    m_data = data;
    m_mainScript = mainScript;
    const QColor color = htmlColor(data.color);
    statusColor = color.isValid() ? color : QColor(Qt::transparent);
    statusText = data.status;
    orderNumberText = orderTitle(data.orderID);
    orderAddressText = data.deliveryAddress;
    orderDateText = data.dateCreated;
    orderPriceText = orderSumText(data.salePrice);
}

void OrderTemplate::PressSelf()
{
    m_mainScript->OpenOrder(m_data);
}

void OrdersList::Open()
{
    // Forgets an order wanted at an earlier opening whose list never came.
    m_orderToOpen = 0;
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    LoadData();
}

void OrdersList::OpenAt(int orderID)
{
    // Open() resets the wanted order, so the number has to be stored after it.
    Open();
    m_orderToOpen = orderID;
}

void OrdersList::Close()
{
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void OrdersList::LoadData()
{
    loading = true;
    failed = false;
    rows->clear();
    scrollOrders->SetPosition(0, 0);
    // Numbers the load so that a late answer is dropped: if load 1 answers after load 2 has begun,
    // its 1 no longer equals m_lastLoad.
    const int load = ++m_lastLoad;
    const auto take = [this, load](const OrdersResponce& answer) {
        if (load != m_lastLoad)
            return;
        if (answer.error)
            showRefusal(answer, localised("Vantrel/FailOrderList",
                                          "Не удалось получить список заказов. Пожалуйста попробуйте еще раз"));
        // A refusal passes through with no entries, which still ends the loading state and uses up
        // the wanted order.
        showOrders(answer.error ? json::Entries<GetOrderResponceData>() : answer.orders);
        failed = bool(answer.error);
        refusal = answer.error.text;
    };
    server()
        .get(ordersPath)
        .withLanguage()
        .unlessCustomerChanged()
        .unreadableFails()
        .then<OrdersResponce>(this, take)
        .failed([this, load] {
            if (load != m_lastLoad)
                return;
            loading = false;
            failed = true;
            refusal = QString();
        });
}

void OrdersList::showOrders(const json::Entries<GetOrderResponceData>& orders)
{
    loading = false;
    rows->fill<OrderTemplate>(orders, [this](OrderTemplate& row, const auto& order) { row.Init(order, this); });
    // Looking for the order reads every entry, which only a list opened at an order needs.
    if (const int wanted = std::exchange(m_orderToOpen, 0); wanted != 0)
        if (const auto found = std::ranges::find(orders, wanted, &GetOrderResponceData::orderID); found != orders.end())
            OpenOrder(*found);
}

void CatalogOrders::LoadData()
{
    server()
        .get(ordersPath)
        .withLanguage()
        .silent()
        .unlessCustomerChanged()
        .then<OrdersResponce>(this, [this](const OrdersResponce& answer) {
            if (!answer.error)
                showOrders(answer.orders);
        });
}

void CatalogOrders::onMade()
{
    // The strip keeps pictures in slots that a short answer leaves, so a new customer would
    // otherwise see the former one's dishes.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { pictures = QStringList(); });
}

void CatalogOrders::showOrders(const json::Entries<GetOrderResponceData>& orders)
{
    QStringList shown;
    // An order without dishes still takes its slot, with an empty text. With four pictures shown
    // and two orders in the answer, the first two are replaced and the last two stay.
    for (qsizetype index = 0; index < std::min<qsizetype>(orders.size(), stripSlots); ++index)
        shown.append(orders[index].plates.value(0).thumbnailPicture);
    // Slots that the answer does not reach keep their pictures.
    pictures = shown + pictures.value().mid(shown.size());
}
