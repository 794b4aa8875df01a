#pragma once

#include "catalogue/dish/add_to_cart_bar.h"
#include "catalogue/dish/halves_picker.h"

/// Lets the customer make one pizza of two halves, which are the options of the entry's first group.
class PizzaPartWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollingPartsScript, leftScroll)
    SCENE_REF(ScrollingPartsScript, rightScroll)
    SCENE_REF(AddToCartBar, bar)
    SCENE_STATE(QString, title)
public:
    /// An entry without halves does not open: then it returns false, and the opener stays on screen.
    bool OpenWindow(PlateRef entry, std::function<void()> closeAction);
    Q_INVOKABLE void AddToCart();
    Q_INVOKABLE void PressBack();

protected:
    void onHidden() override;

private:
    double unitPrice() const { return double(m_left.price) + double(m_right.price); }

    PlateRef plateRef;
    ResponceGetCatalogModifiers m_left;
    ResponceGetCatalogModifiers m_right;
};
