/*
 * Keeps the balance text in step with the bonus record, the language and whether the customer is a
 * guest.
 */
#include "account/tabs/bonus_balance.h"

#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/text/formats.h"

void BonusBalance::onMade()
{
    const Constaints* user = Constaints::instance();
    for (const auto changed : {&Constaints::userLoaded, &Constaints::bonusesLoaded, &Constaints::languageSwitched})
        connect(user, changed, this, &BonusBalance::update);
    // The former customer's balance must not stay until the next record arrives.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] { text = QString(); });
    // The record may have come before this component was made.
    update();
}

void BonusBalance::update()
{
    const UserDataBonuses* bonuses = Constaints::instance()->GetUserBonusesData();
    text = bonuses && !AuthScript::isGuest() ? numberText(roundToEven(bonuses->bonuses, 2)) : QString();
}
