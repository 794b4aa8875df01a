#pragma once

#include "foundation/toolkit/time/slot_picker.h"

/// Lets the customer order for one of the times that the cart offers.
class CartDateTimeScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SlotPicker, picker)
public:
    /// Does nothing unless the cart can be ordered for later.
    void OpenDateTimeSelector();
};
