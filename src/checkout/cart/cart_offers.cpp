#include "checkout/cart/cart_offers.h"

#include "checkout/cart/cart_line.h"
#include "checkout/cart/cart_manager.h"
#include "foundation/text/formats.h"

void CartRecomendationItem::Init(const CartServerResponceRecomendation& offer, RowPool* lines, CartOfferRow* row,
                                 qsizetype index)
{
    plateRef = offer;
    mainContent = lines;
    m_row = row;
    m_index = index;
    titleText = offer.name;
    mass_text = offer.mass;
    priceText = moneyText(offer.price);
    isOn = offer.isHaveInCart;
    loadImage->Load(offer.thumbnailPicture);
}

void CartRecomendationItem::PressToggle()
{
    isOn = !isOn;
    m_row->setOn(m_index, isOn);
    if (isOn) {
        CartManager::instance()->AddToCart(plateRef.plateID, 1, {}, {}, plateRef.mass, plateRef.price, true);
        return;
    }
    for (CartPlateScript* view : mainContent->rows<CartPlateScript>()) {
        const CartServerResponcePlate& line = view->line();
        if (line.isFromRecomendations && line.plateID == plateRef.plateID && line.modifiers.isEmpty() &&
            line.mass == plateRef.mass && line.price == plateRef.price)
            view->RemoveFromCartNow();
    }
}

void CartOfferRow::show(const QList<CartServerResponceRecomendation>& offers)
{
    block->setActive(!offers.isEmpty());
    m_offers = offers;
    cards->fill<CartRecomendationItem>(offers, [this](auto& card, const auto&, qsizetype index) {
        card.Init(m_offers[index], contentPlatesRect, this, index);
    });
}

void CartOfferRow::setOn(qsizetype index, bool isOn)
{
    if (index < m_offers.size())
        m_offers[index].isHaveInCart = isOn;
}

void CartRecomendationsScript::LoadRecomendations(const CartServerResponce& cart)
{
    const qsizetype count = cart.recomendations.size();
    const qsizetype inFirstLine = isHaveSecondScroll.targetBool && count > 2 ? (count + 1) / 2 : count;
    node()->setActive(count > 0);
    firstLine->show(cart.recomendations.first(inFirstLine));
    secondLine->show(cart.recomendations.sliced(inFirstLine));
}

void CartRecomendationsScript::ClearPositions()
{
    firstLine->rewind();
    secondLine->rewind();
}

void CartPelmarCutleryScript::LoadRecomendations(const CartServerResponce& cart)
{
    node()->setActive(!cart.pelmarCutlery.isEmpty());
    firstLine->show(cart.pelmarCutlery);
}
