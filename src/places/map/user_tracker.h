#pragma once

#include "engine/scene/component.h"
#include "platform/map/projection.h"

/// Keeps the customer's marker on the map while its screen is shown, and the location service off while it is not.
class UserTracker : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds between moves of the marker.
    SCENE_VALUE(double, updateTimerMax, 0.4)

public:
    /// Starts the service and the tracking; false when location is switched off.
    bool start();
    /// Places or turns the marker, if there is a position.
    void ChangeUserMarker();

    /// Set while the customer has the map in hand.
    bool isPaused = false;

signals:
    /// In every frame of tracking in which there is a position.
    void located(GeoPoint position);

protected:
    void onFrame(double frameTime) override;
    void onFocus(bool hasFocus) override;
    void onHidden() override;

private:
    bool isCanCheckLocation = false;
    double updateTimer = 0;
};
