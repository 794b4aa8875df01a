#pragma once

#include "checkout/bill/bill_records.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

/// One dish line of an order or a bill.
class OrderPlate : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, massText)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(QString, pictureUrl)
public:
    void Init(const GetOrderResponcePlates& plate);
};

/// One of an order's details: a title and a value.
class OrderDetail : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, title)
    SCENE_STATE(QString, body)
};

/// The details under an order's dishes.
class OrderPanelRows : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, rows)
public:
    void ClearAll() { rows->clear(); }
    void AddRow(const QString& title, const QString& body);
};

/// The sheet that shows one order or a paid bill; it repeats the order, and pays for one that is still unpaid.
class OrderPanel : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(OrderPanel)
    SETTING(SettingColor, errorTitle, "error")
    SETTING(SettingColor, correctTitle, "text")
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(VirtualRows, plates)
    SCENE_REF(OrderPanelRows, rowsScript)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QColor, titleColor)
    SCENE_STATE(QString, statusText)
    SCENE_STATE(bool, canRepeat)
    SCENE_STATE(bool, isRepeating)
    SCENE_STATE(bool, canPay)
    SCENE_STATE(bool, isPaying)
    /// The order went to its payment page, and whether it was paid could not be learnt: it is not offered for paying
    /// again until a check says that it is unpaid.
    SCENE_STATE(bool, isUnconfirmed)
    SCENE_STATE(bool, isChecking)
public:
    void OpenOrder(const GetOrderResponceData& order, bool isNewOrder);
    /// With a `qrscanner`, closing the sheet leaves the scanner for the home tab.
    void OpenOrder(const GetOrderCrmResponse& orderData, const QString& status, const Component* qrscanner,
                   bool success);
    Q_INVOKABLE void Close() { sheet->Close(); }
    Q_INVOKABLE void RepeatOrder();
    Q_INVOKABLE void PayForOrder();
    Q_INVOKABLE void CheckAgain();
    /// Whether a check after that order's payment page was lost, wherever the page was opened from.
    void setUnconfirmed(int orderID, bool unconfirmed);

signals:
    /// The order has just been paid, so the list behind the sheet is out of date.
    void paid();
    /// Whether the order's payment went through could not be learnt after its payment page.
    void paymentUnconfirmed(int orderID);

protected:
    void onMade() override;
    void onCreated() override;

private:
    void Open(const QString& status, const QList<GetOrderResponcePlates>& lines);
    void CloseObject();
    void showTitle(const QString& text, bool isGood);
    /// The title and the buttons that the order's payment calls for.
    void showPayment();
    void showDetails();
    /// The cart, fetched after a repeat that the server took or whose answer was lost.
    void showCartAfterRepeat();
    void showRepeatedCart();
    void checkPayment(int orderID);
    /// Takes the order as the server has it now.
    void reload(int orderID);
    bool isUnconfirmedNow() const { return m_unconfirmed.contains(m_order.orderID) && !m_order.isPaid; }
    /// An answer may come when the sheet has been closed, or has gone on to another order.
    bool isShowing(int orderID) const { return sheet->isOpen() && m_order.orderID == orderID; }

    GetOrderResponceData m_order;
    bool m_isNewOrder = false;
    bool m_isFromScanner = false;
    /// The check that followed its payment page did not answer.
    QSet<int> m_unconfirmed;
    /// A check or the order's own record said that it is paid, which an older record may not say.
    QSet<int> m_paid;
};
