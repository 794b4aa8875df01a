#pragma once

#include "engine/scene/component.h"

/// The customer's bonus balance as the menu shows it, kept from start whether or not the info tab has been opened.
class BonusBalance : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for a guest and while there is no bonus record.
    SCENE_STATE(QString, text)

protected:
    void onMade() override;

private:
    void update();
};
