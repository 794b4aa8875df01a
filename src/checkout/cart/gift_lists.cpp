/*
 * Turns the gifts of a cart line, or two '|'-separated texts, into one list of records, from which
 * a shared helper fills the picture rows.
 */
#include "checkout/cart/gift_lists.h"

namespace {
void showGifts(RowPool& rows, const QList<CartServerResponcePlateGift>& gifts)
{
    rows.fill<CartGiftRow>(gifts, [](CartGiftRow& row, const CartServerResponcePlateGift& gift) {
        row.nameText = gift.name;
        row.loadImage->Load(gift.picture_url);
    });
}
} // namespace

void PlateGiftCartManager::Init(const QList<CartServerResponcePlateGift>& gifts)
{
    node()->setActive(!gifts.isEmpty());
    showGifts(*rows, gifts);
}

void GiftCartManager::Init(const QString& giftNames, const QString& giftImages)
{
    const QStringList pictures = giftImages.split('|');
    QList<CartServerResponcePlateGift> gifts;
    // Names and pictures are paired by place: "A|B" with "x" gives B an empty picture address.
    for (const QString& name : giftNames.split('|'))
        gifts.append({.name = name, .picture_url = pictures.value(gifts.size())});
    showGifts(*rows, gifts);
}
