#pragma once

#include "checkout/history/order_panel.h"
#include "foundation/toolkit/rows/virtual_rows.h"

class OrdersList;

/// One row of the order list.
class OrderTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Transparent when the server's colour cannot be read.
    SCENE_STATE(QColor, statusColor)
    SCENE_STATE(QString, statusText)
    SCENE_STATE(QString, orderNumberText)
    SCENE_STATE(QString, orderAddressText)
    SCENE_STATE(QString, orderDateText)
    SCENE_STATE(QString, orderPriceText)
public:
    void Init(const GetOrderResponceData& data, OrdersList* mainScript);
    Q_INVOKABLE void PressSelf();

private:
    GetOrderResponceData m_data;
    OrdersList* m_mainScript = nullptr;
};

/// Lists the customer's orders.
class OrdersList : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VirtualRows, rows)
    SCENE_REF(ScrollAdvanced, scrollOrders)
    SCENE_REF(OrderPanel, orderPanel)
    SCENE_STATE(bool, loading)
    /// The list could not be had, which says nothing about whether there are orders.
    SCENE_STATE(bool, failed)
    /// The server's words when it refused the list.
    SCENE_STATE(QString, refusal)
public:
    Q_INVOKABLE void Open();
    /// Opens the list, then that order's details once the list has it.
    Q_INVOKABLE void OpenAt(int orderID);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void LoadData();
    void OpenOrder(const GetOrderResponceData& order) { orderPanel->OpenOrder(order, false); }

private:
    void showOrders(const json::Entries<GetOrderResponceData>& orders);

    int m_lastLoad = 0;
    int m_orderToOpen = 0;
};

/// The menu's strip with a picture for each of the latest orders.
class CatalogOrders : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// An order without dishes has an empty address.
    SCENE_STATE(QStringList, pictures)
public:
    Q_INVOKABLE void LoadData();

protected:
    void onMade() override;

private:
    void showOrders(const json::Entries<GetOrderResponceData>& orders);
};
