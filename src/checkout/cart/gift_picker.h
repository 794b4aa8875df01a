#pragma once

#include "checkout/cart/cart_records.h"
#include "foundation/toolkit/rows/element_script.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

using GiftPack = QList<CartServerResponceGift>;
using GiftItem = ElementScript;

/// The choices that the customer makes in turn, cheapest first; never none, though the only one may be empty.
QList<GiftPack> giftPacks(const CartServerResponce& cart);

/// The sheet on which the customer picks a gift, or one from each pack; the rows are made as they come near the screen.
class GiftsManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(VirtualRows, rows)
    SCENE_STATE(QString, titleText)
    /// The chosen row; -1 while there is none.
    SCENE_STATE(int, targetID, -1)
public:
    void OpenGifts();
    void SelectGift(int id);
    /// Takes the chosen row and goes on to the next pack, or closes after the last.
    Q_INVOKABLE void SaveGift();

signals:
    /// The ids are separated by commas.
    void giftsChosen(const QString& giftIDs);

private:
    void ShowCurrentGiftPack();

    QList<GiftPack> m_packs;
    /// One for each pack that is done.
    QStringList targetIds;
};
