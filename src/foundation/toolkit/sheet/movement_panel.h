#pragma once

#include "foundation/toolkit/sheet/sheet_movement.h"

/// A sheet that is part of its screen, as over a map: it never hides and leaves the Back key alone.
class MovementPanel : public SheetMovement {
    Q_OBJECT
    QML_ELEMENT
public:
    MovementPanel() { currentState = Middle; }

    Q_INVOKABLE void Open() { enter(Middle, false); }
};
