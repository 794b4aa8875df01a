#pragma once

#include "foundation/toolkit/layout/stacking_layout.h"

/// The lean stack of a wheel's rows: no anchors, scales or limits.
class WheelColumnLayout : public StackingLayout {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isVertical, true)
public:
    void UpdateAllRect(bool isRecursive) override;
};
