#pragma once

#include "catalogue/menu/catalogue_records.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

/// One half of a pizza in a picker.
class PizzaPartScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, loadImage)
    SCENE_STATE(QString, nameText)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(bool, isCentred)
public:
    void Init(const QString& name, const QString& price, const QString& url);
};

/// An upright list of halves that comes to rest with one of them in the middle.
class ScrollingPartsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_REF(RowPool, items)
    /// At position 0 the first item is in the middle, and each next one this much further.
    SCENE_VALUE(double, itemHeight, 1)
    SCENE_VALUE(double, speed, 10)
    /// A drag longer than this moves at least one item.
    SCENE_VALUE(double, pad, 2)
    /// False from the start of a drag until the list has stopped.
    SCENE_STATE(bool, isNeedToConcentrate, true)
public:
    /// The callback hears of each half that comes to the middle, and of the first at once.
    void Init(const QList<ResponceGetCatalogModifiers>& pizzaParts, std::function<void(int)> callback);

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    double targetPos() const { return currentConcentration * itemHeight; }
    void snap();
    void centre(int index);

    int currentConcentration = 0;
    std::function<void(int)> m_callback;
};
