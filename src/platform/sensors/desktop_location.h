#pragma once

#include "platform/sensors/location.h"

#include <QCompass>
#include <QGeoPositionInfoSource>

#include <memory>

/// Position from Qt Positioning and heading from Qt Sensors; their plug-ins are loaded at first use.
class DesktopLocation : public Location {
public:
    /// Uses the system's default source unless it is given one.
    explicit DesktopLocation(std::unique_ptr<QGeoPositionInfoSource> source = {});

    bool isEnabled() override;
    void start(double accuracyMetres) override;
    void stop() override;
    Status status() const override { return m_status; }
    std::optional<DevicePosition> lastFix() const override { return m_lastFix; }
    double heading() const override;

private:
    void follow(std::unique_ptr<QGeoPositionInfoSource> source);

    Status m_status = Status::Stopped;
    std::optional<DevicePosition> m_lastFix;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    std::optional<QCompass> m_compass;
};
