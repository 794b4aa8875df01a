#pragma once

#include "engine/data/record.h"
#include "engine/widgets/input_field.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

struct RateOrderResponce {
    int orderID = 0;
    QString price;
    QStringList positiveOptions;
    QStringList negativeOptions;
    RECORD(orderID, price, positiveOptions, negativeOptions)
};

class RateOrderSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingColor, selectedColor, "accent")
    // The stars are the sheet's only control, so an unchosen one must stand out from the sheet as well.
    SETTING(SettingColor, unselectedColor, "textSecondary")
};

/// One thing that the customer may tick.
class RateOptionScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, text)
    SCENE_STATE(bool, isSelected)
public:
    void Init(const QString& title);
    Q_INVOKABLE void PressSelf() { isSelected = !isSelected; }
};

/// The sheet in which one order is rated, or declined for good.
class RateOrderScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RateOrderSettings, settings)
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_LIST(Graphic, stars)
    SCENE_REF(RowPool, options)
    SCENE_REF(InputField, inputComment)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, subtitleText)
    SCENE_STATE(QString, buttonText)
    /// 0 while none is chosen.
    SCENE_STATE(int, targetStars)
    /// A rating is on its way; the sheet closes when the server has taken it.
    SCENE_STATE(bool, isSending)
public:
    /// The callback runs when the sheet has finished closing.
    void Init(const RateOrderResponce& order, std::function<void()> closeCallback);
    Q_INVOKABLE void SelectStar(int star);
    Q_INVOKABLE void PressRateButton();

protected:
    void onCreated() override;

private:
    void showStars(int count);
    void sent(int orderID, bool isTaken, const QString& failure);
    /// The rating's answer was lost, so it may have arrived.
    void mayBeSent(int orderID);
    static QString notSentText();

    RateOrderResponce m_order;
    std::function<void()> m_closeCallback;
};

/// Asks which orders wait for a rating and offers them one after another.
class RateOrdersManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(RateOrdersManager)
    SCENE_REF(RateOrderScript, rateOrderScript)
public:
    Q_INVOKABLE void LoadAllOrders();

private:
    void StartRating();

    QList<RateOrderResponce> m_waiting;
};
