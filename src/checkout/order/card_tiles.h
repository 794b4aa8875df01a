#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/toolkit/rows/virtual_rows.h"

class CardTiles;

/// One way to pay online: Apple Pay, a saved card or a new card.
class CardElementScript : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The ids of the two tiles that stand for no saved card.
    enum FixedTile { ApplePay = -1, NewCard = 0 };
    Q_ENUM(FixedTile)

    SCENE_STATE(int, cardID)
    SCENE_STATE(QString, cardMask)
    SCENE_STATE(QString, cardType)
    SCENE_STATE(bool, isSelected)

    void Init(const CartServerResponceSavedCard& card, CardTiles* owner);
    void SetSelected(bool selected) { isSelected = selected; }
    Q_INVOKABLE void PressSelf();

private:
    CardTiles* m_owner = nullptr;
};

/// A form's card tiles, of which one is selected, made as they come near the screen. The card that was last paid with
/// is remembered.
class CardTiles : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VirtualRows, cardsContent)
public:
    int selectedCardID = CardElementScript::NewCard;

    /// Selects the remembered card; when that has no tile, the new card.
    void LoadCards(const QList<CartServerResponceSavedCard>& savedCards);
    void SelectCard(const CardElementScript& card);
    bool isApplePaySelected() const { return selectedCardID == CardElementScript::ApplePay; }
    void rememberSelection() const;
    void selectRemembered();

signals:
    /// The customer has pressed a tile.
    void chosen();

protected:
    void onMade() override;

private:
    void select(int cardID);
};
