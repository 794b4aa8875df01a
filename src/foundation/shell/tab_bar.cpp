#include "foundation/shell/tab_bar.h"

#include "engine/time/easing.h"
#include "foundation/shell/back_stack.h"

void CartMenuCounterView::SetCounter(int count, bool visible)
{
    isVisible = visible;
    lable = count < 100 ? QString::number(count) : "+99";
}

void LowerPanelScript::Press(Tab tab)
{
    currentWindow = tab;
    CloseAll();
    if (tab == Adress)
        emit organisationsRequested();
    else
        setActive(QList{homeScreen, cartScreen, profileScreen, infoScreen, qrScreen, {}, qrScanScreen}.value(tab),
                  true);
    PressBackManager::ClearActions();
    if (tab == Home && settingsType->isHaveHomeScreen.targetBool)
        setActive(homeWindow, true);
    emit OnMenuItemClick(tab);
}

void LowerPanelScript::CloseAll()
{
    for (const Node* layer : std::as_const(screenLayers))
        for (Node* screen : layer->childNodes())
            screen->hide();
}

void LowerPanelScript::SetCartEmptyState(int platesCount)
{
    cartNotEmptyCircle = platesCount != 0;
    if (cartCounterView)
        cartCounterView->SetCounter(platesCount, platesCount != 0 && settingsType->isCartWithCounter.targetBool);
}

void TabColours::moveColours(double share)
{
    const LowerPanelScript& bar = *LowerPanelScript::instance();
    const LowerPanelSettings& colours = *bar.settings;
    const bool selected = bar.currentWindow == tab;
    const QColor unselected = raised ? kelproQRColor : colours.unselectedColor.targetColor;
    image->setColor(ease(image->color(), selected ? colours.selectedColor.targetColor : unselected, share));
    if (label)
        label->setColor(ease(label->color(), selected ? colours.selectedLableColor.targetColor : unselected, share));
}
