/*
 * Runs the window where bonus points are spent on dishes. Open() makes private copies of the
 * offered dishes with their counts at zero, hides the cart and fills the list. Cards call
 * RecalculatePrice() when something changes, which works out the balance again from the counts in
 * those copies and passes it to the cards. The frame handler drives the glide back to the top.
 */
#include "catalogue/collections/bonus_dishes.h"

#include "catalogue/hub/menu_hub.h"
#include "engine/time/easing.h"
#include "foundation/shell/back_stack.h"
#include "foundation/text/formats.h"

namespace {
constexpr double scrollUpShift = 100;
constexpr double scrollUpSpeed = 10;
} // namespace

void BonusPlatesScript::Open(const QList<PlateRef>& bonusPlates, double totalBonuses)
{
    m_totalBonuses = totalBonuses;
    m_bonusPlates.clear();
    for (const PlateRef& offered : bonusPlates) {
        // A copy, so that the bonus flag and the zeroed count do not reach the caller's entry. The
        // list is given these same shared entries, which is how pointsLeft() sees their counts.
        const auto dish = std::make_shared<ResponceGetCatalogPlates>(*offered);
        dish->isForBonuses = true;
        dish->countInCart = 0;
        m_bonusPlates.append(dish);
    }
    // Must be read before hide(), or Close() would never bring the cart back.
    m_coversCart = cartWindow->isActive();
    cartWindow->hide();
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });

    Prepare();
    list->MakeOrderInList(m_bonusPlates);
    list->scroll->SetPosition(0, 0);
    RecalculatePrice();
}

void BonusPlatesScript::Prepare()
{
    list->isOneLine = MainMenuScript::instance()->settings->isOneLineCatalog.targetBool;
    list->fillCard = [this](PlateScript& card, const PlateRef& dish) {
        card.Init(
            dish, [this] { RecalculatePrice(); }, pointsLeft(), dish->countInCart);
    };
    // The empty list here is replaced at once when Open() is the caller.
    list->MakeOrderInList(ReadyPlatesDatabase());
}

void BonusPlatesScript::Close()
{
    node()->hide();
    PressBackManager::CloseLastWindow(this);
    if (m_coversCart)
        cartWindow->show();
}

void BonusPlatesScript::onCreated()
{
    // A drag or a turn of the wheel takes over from the glide to the top.
    for (const auto movedByHand : {&ScrollAdvanced::onStartDrag, &ScrollAdvanced::wheeled})
        connect(list->scroll, movedByHand, this, [this] { m_isScrollingUp = false; });
}

void BonusPlatesScript::onFrame(double frameTime)
{
    const double position = list->scroll->position().y();
    scrollUpActive = position > scrollUpShift;
    m_isScrollingUp = m_isScrollingUp && position > 0;
    // The step grows with the frame time, so the glide's pace does not hang on the frame rate.
    if (m_isScrollingUp)
        list->scroll->SetPosition(0, ease(position, 0.0, scrollUpSpeed * frameTime, 0.5));
}

void BonusPlatesScript::onHidden()
{
    // Otherwise a glide cut short by closing would go on at the next opening.
    scrollUpActive = false;
    m_isScrollingUp = false;
}

double BonusPlatesScript::pointsLeft() const
{
    double left = m_totalBonuses;
    // Rounded down for each dish after multiplying, not for each piece: with 100 points, three at
    // 12.5 cost 37 and leave 63.
    for (const PlateRef& dish : m_bonusPlates)
        left -= std::trunc(dish->values.value(0).price * dish->countInCart);
    return left;
}

void BonusPlatesScript::RecalculatePrice()
{
    const double left = pointsLeft();
    bonusesText = bonusBalanceText(left, bonusCartTopLableColor.targetColor);
    for (PlateScript* card : list->cards())
        card->UpdateTotalBonuses(left);
}
