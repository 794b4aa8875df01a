/*
 * Fills the loyalty card from the bonus record and draws the level panel. SetData runs when the
 * card is created and again whenever the bonus record loads, so it does not matter which comes
 * first. A change of customer empties the picture and the text until the next record comes.
 */
#include "account/tabs/loyalty_card.h"

#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/back_stack.h"
#include "foundation/text/formats.h"
#include "platform/network/http_messages.h"

void QRCodeWindow::SetData()
{
    const UserDataBonuses* bonuses = Constaints::instance()->GetUserBonusesData();
    if (!bonuses)
        return;
    if (isWebAddress(QUrl(bonuses->qrCodeLink)))
        qrImage->Load(bonuses->qrCodeLink, true);
    bonusesText = bonusBalanceText(bonuses->bonuses, universalSettings->colorOr("bonusCartTopLableColor", Qt::white));
}

void QRCodeWindow::OpenFromProfile()
{
    node()->show();
    isFromProfile = true;
    PressBackManager::OpenWindow(this, [this] { OnBackClick(); });
}

void QRCodeWindow::OnBackClick()
{
    LowerPanelScript::instance()->PressProfile();
}

void QRCodeWindow::onMade()
{
    connect(Constaints::instance(), &Constaints::bonusesLoaded, this, &QRCodeWindow::SetData);
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        qrImage->Load(QString());
        bonusesText = QString();
    });
}

void LoyaltyPanelView::Render(double bonuses, int level, int nextMaxValue)
{
    // The format rounds to whole points and pads to two digits, so 5 reads "05" and 1000 stays
    // "1000".
    amount = QString::asprintf("%02.0f", bonuses) + bonusSign;
    // For 1000 of 1500 the bar stands at about 0.67; 10 of 1500 is lifted to minSliderValue, and
    // without a next level it is full.
    slider = nextMaxValue > 0 ? std::clamp(bonuses / nextMaxValue, minSliderValue, 1.0) : 1;
    // Levels count from 1 and pictures from 0, so level 3 shows picture 2. A level outside the
    // list is held to the first or last picture.
    const qsizetype shown = std::min<qsizetype>(std::max(level, 1), loyalityLevelImages.size()) - 1;
    for (qsizetype i = 0; i < loyalityLevelImages.size(); ++i)
        loyalityLevelImages[i]->setActive(i == shown);
}
