#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

/// What the courier needs to know besides the house.
class AddressDetails : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, inputApt)
    SCENE_REF(InputField, inputFloor)
    SCENE_REF(InputField, inputEntrance)
    SCENE_REF(InputField, inputCode)
    SCENE_REF(InputField, inputCommentory)
    SCENE_STATE(bool, isPrivateHouse)
    SCENE_STATE(bool, lacksApt)
    SCENE_STATE(bool, lacksFloor)
    SCENE_STATE(bool, lacksEntrance)

public:
    void reset();
    Q_INVOKABLE void ChangePrivateHouseState() { SetPrivateHouseState(!isPrivateHouse); }
    void SetPrivateHouseState(bool state);
    void hideMarks();
    /// Marks what a flat lacks, and tells whether nothing is lacking.
    bool check();

protected:
    void onMade() override;
};
