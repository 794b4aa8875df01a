#include "catalogue/dish/dish_panel.h"

void PlateSlidedPanelScript::onMade()
{
    PlateWindowScript::onMade();
    connect(_expandingPanel, &ExpandingPanelMovement::OnClosePanel, this, [this] {
        // After a tab switch that cut the closing short, the opener must not come back.
        if (const Action closeAction = std::exchange(_closeAction, {}); closeAction && node()->isShown())
            closeAction();
    });
    // The content covers the sheet, so pulling it down from its top must do what dragging the sheet would.
    const ScrollAdvanced* content = details->scrollContent;
    connect(content, &ScrollAdvanced::onStartDrag, this,
            [this, content] { m_dragBeganAtTop = content->position().y() < 1; });
    connect(content, &ScrollAdvanced::onStopScrolling, this, [this, content](const PointerEvent& event) {
        constexpr double closingPull = 80;
        if (m_dragBeganAtTop && content->position().y() < 0 &&
            event.pressPosition.y() - event.position.y() > closingPull)
            _expandingPanel->Close();
    });
}

void PlateSlidedPanelScript::OpenWindow(PlateRef dish, Action closeAction, double prevPos, bool isAddToList)
{
    // A sheet that is still sliding away has its last dish in it.
    if (platesHierarhy.isEmpty() || !_expandingPanel->isOpen()) {
        platesHierarhy.clear();
        _closeAction = std::move(closeAction);
        _expandingPanel->Open(SheetMovement::FullOpened, true);
    }
    PlateWindowScript::OpenWindow(std::move(dish), {}, prevPos, isAddToList);
}
