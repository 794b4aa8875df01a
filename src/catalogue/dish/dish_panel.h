#pragma once

#include "catalogue/dish/dish_window.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

/// The dish window in a sheet over the list. The sheet owns closing; the back button only walks through stacked dishes.
class PlateSlidedPanelScript : public PlateWindowScript {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ExpandingPanelMovement, _expandingPanel)
public:
    void OpenWindow(PlateRef dish, Action closeAction, double prevPos = 0, bool isAddToList = true) override;

protected:
    void onMade() override;

    void ApplyClosePlateAction(Action) override {}
    void CloseCurrentWindow() override {}
    void DeactivateAndClear() override {}

private:
    Action _closeAction;
    bool m_dragBeganAtTop = false;
};
