/*
 * Splits the cart's gifts into packs by price where several may be chosen, and leads the customer
 * through them on one sheet. OpenGifts() takes the packs and clears the ids. Each SaveGift() adds
 * one id, and the count of ids is also the place of the pack being shown. Once every pack has its
 * id, the sheet closes and giftsChosen() sends them together.
 */
#include "checkout/cart/gift_picker.h"

#include "checkout/cart/cart_manager.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

#include <set>

QList<GiftPack> giftPacks(const CartServerResponce& cart)
{
    const GiftPack& gifts = cart.availableGiftList;
    if (!cart.isHaveMultipleGifts || gifts.isEmpty())
        return {gifts};

    // Of the gifts that are not always shown, only the dearest are offered.
    std::set<int> prices;
    std::optional<int> dearestOther;
    for (const CartServerResponceGift& gift : gifts) {
        if (gift.is_always_show)
            prices.insert(gift.price);
        else
            dearestOther = std::max(gift.price, dearestOther.value_or(gift.price));
    }
    // Always-shown gifts at 0 and 100 with others at 50 and 300 give the prices 0, 100 and 300:
    // the 50 is dropped.
    if (dearestOther)
        prices.insert(*dearestOther);

    QList<GiftPack> packs;
    for (const int price : prices)
        std::ranges::copy_if(gifts, std::back_inserter(packs.emplace_back()),
                             [price](const auto& gift) { return gift.price == price; });
    return packs;
}

void GiftsManager::OpenGifts()
{
    m_packs = giftPacks(CartManager::instance()->cart());
    targetIds.clear();
    ShowCurrentGiftPack();
    sheet->Open();
}

void GiftsManager::ShowCurrentGiftPack()
{
    const qsizetype currentGift = targetIds.size();
    titleText = m_packs.size() > 1 ? localised("GiftPanel/GoSelect", "Выберите") + ' ' +
                                         formatted(localised("GiftPanel/OneOf", "{0} из {1} подарков"),
                                                   {QString::number(currentGift + 1), QString::number(m_packs.size())})
                                   : localised("GiftPanel/SelectGift", "Выберите подарок");
    // Cleared before the rows are filled, so no row starts out selected and SaveGift() waits for a
    // new choice.
    targetID = -1;
    // A row's id is its place in the pack.
    const auto fillRow = [this](GiftItem& row, const CartServerResponceGift& gift, qsizetype position) {
        row.Init(
            int(position), gift.name, [this](int own, int) { SelectGift(own); }, position == targetID);
    };
    rows->fill<GiftItem>(m_packs.value(currentGift), fillRow);
}

void GiftsManager::SelectGift(int id)
{
    targetID = id;
    // Rows made later read targetID as they are filled, so the choice shows on them too.
    for (GiftItem* row : rows->rows<GiftItem>())
        row->SetSelectedState(row->id == id);
}

void GiftsManager::SaveGift()
{
    // Past the last pack value() gives an empty one, so a further press is ignored by the check
    // below.
    const GiftPack pack = m_packs.value(targetIds.size());
    if (targetID < 0 || targetID >= pack.size())
        return;
    targetIds.append(QString::number(pack[targetID].id));
    if (targetIds.size() < m_packs.size()) {
        ShowCurrentGiftPack();
        return;
    }
    sheet->Close();
    emit giftsChosen(targetIds.join(','));
}
