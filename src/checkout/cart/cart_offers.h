#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/pictures/picture_widget.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

/// A dish offered in the cart; its toggle puts it in or takes it out.
class CartOfferRow;

class CartRecomendationItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, loadImage)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(QString, mass_text)
    SCENE_STATE(bool, isOn)
public:
    /// `lines` holds the cart's line views; the row hears of the toggle.
    void Init(const CartServerResponceRecomendation& offer, RowPool* lines, CartOfferRow* row, qsizetype index);
    Q_INVOKABLE void PressToggle();

private:
    CartServerResponceRecomendation plateRef;
    RowPool* mainContent = nullptr;
    CartOfferRow* m_row = nullptr;
    qsizetype m_index = 0;
};

/// One sideways row of offers, hidden while it has none; a card is made as it comes near the screen.
class CartOfferRow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, block)
    SCENE_REF(ScrollAdvanced, scroll)
    SCENE_REF(VirtualRows, cards)
    SCENE_REF(RowPool, contentPlatesRect)
public:
    void show(const QList<CartServerResponceRecomendation>& offers);
    void rewind() { scroll->SetPosition(0, 0); }
    /// Keeps a toggle for a card that is filled again before the cart answers.
    void setOn(qsizetype index, bool isOn);

private:
    QList<CartServerResponceRecomendation> m_offers;
};

/// The dishes that the server recommends, in one row or two.
class CartRecomendationsScript : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingBools, isHaveSecondScroll, "hasTwoOfferRows")
    SCENE_REF(CartOfferRow, firstLine)
    SCENE_REF(CartOfferRow, secondLine)
public:
    void LoadRecomendations(const CartServerResponce& cart);
    void ClearPositions();
};

/// Cutlery that the brand sells, offered like recommended dishes.
class CartPelmarCutleryScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CartOfferRow, firstLine)
public:
    void LoadRecomendations(const CartServerResponce& cart);
    void ClearPositions() { firstLine->rewind(); }
};
