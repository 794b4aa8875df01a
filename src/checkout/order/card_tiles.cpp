/*
 * Builds the tiles for paying online and keeps one of them selected. The selection lives in
 * selectedCardID, and the tiles merely mirror it. It is written to the preferences when the form
 * asks for that or when the remembered card has gone, not at each press.
 */
#include "checkout/order/card_tiles.h"

#include "foundation/server/token_store.h"
#include "platform/operating_system.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace {
constexpr auto rememberedKey = "SelectedCardID";
}

void CardElementScript::Init(const CartServerResponceSavedCard& card, CardTiles* owner)
{
    m_owner = owner;
    cardID = card.id;
    cardMask = card.cardMask;
    cardType = card.cardType;
}

void CardElementScript::PressSelf()
{
    m_owner->SelectCard(*this);
}

void CardTiles::LoadCards(const QList<CartServerResponceSavedCard>& savedCards)
{
    using Card = CartServerResponceSavedCard;
    QList<Card> cards = savedCards;
    if (service<OperatingSystem>() == OperatingSystem::IPhone)
        cards.prepend({CardElementScript::ApplePay, {}, {}});
    cards.append({CardElementScript::NewCard, {}, {}});
    cardsContent->fill<CardElementScript>(cards, [this](CardElementScript& tile, const Card& card) {
        tile.Init(card, this);
        // Tiles are made as they come near the screen, so one made after select() has run takes
        // its mark from here.
        tile.SetSelected(card.id == selectedCardID);
    });

    select(service<Preferences>().integer(rememberedKey, selectedCardID));
    // With 7 remembered and only cards 3 and 5 saved, the new card is selected and replaces 7 in
    // the preferences.
    if (std::ranges::find(cards, selectedCardID, &Card::id) == cards.end()) {
        select(CardElementScript::NewCard);
        rememberSelection();
    }
}

void CardTiles::SelectCard(const CardElementScript& card)
{
    select(card.cardID);
    emit chosen();
}

void CardTiles::rememberSelection() const
{
    service<Preferences>().set(rememberedKey, selectedCardID);
}

void CardTiles::selectRemembered()
{
    select(service<Preferences>().integer(rememberedKey));
}

void CardTiles::onMade()
{
    // A remembered id belongs to one customer's cards and means nothing for the next.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this,
            [] { service<Preferences>().remove(rememberedKey); });
}

void CardTiles::select(int cardID)
{
    selectedCardID = cardID;
    for (CardElementScript* tile : cardsContent->rows<CardElementScript>())
        tile->SetSelected(tile->cardID.value() == cardID);
}
