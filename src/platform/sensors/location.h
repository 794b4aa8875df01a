#pragma once

#include <QString>

#include <optional>

/// A place on Earth, in degrees.
struct DevicePosition {
    double latitude = 0;
    double longitude = 0;

    /// Reads "LAT,LON".
    static std::optional<DevicePosition> parse(const QString& text);
    bool operator==(const DevicePosition&) const = default;
};

/// The device's location service and compass, which screens poll.
class Location {
public:
    enum class Status { Stopped, Initialising, Running, Failed };

    virtual ~Location() = default;

    // A desktop asks for no permission in advance; a refusal shows as Status::Failed.
    virtual bool hasPermission() const { return true; }
    virtual void requestPermission() {}

    /// False when the service is switched off or the device has none.
    virtual bool isEnabled() = 0;
    /// Does no harm while it runs. It is initialising until the first fix, which may never come.
    virtual void start(double accuracyMetres) = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
    /// Kept after a stop.
    virtual std::optional<DevicePosition> lastFix() const = 0;
    /// Degrees clockwise from north while the service runs; 0 without a compass.
    virtual double heading() const = 0;
};

/// Always at the same place, for a machine that has no position source.
class FixedLocation : public Location {
public:
    explicit FixedLocation(DevicePosition position) : m_position(position) {}

    bool isEnabled() override { return true; }
    void start(double) override { m_status = Status::Running; }
    void stop() override { m_status = Status::Stopped; }
    Status status() const override { return m_status; }
    std::optional<DevicePosition> lastFix() const override { return m_position; }
    double heading() const override { return 0; }

private:
    DevicePosition m_position;
    Status m_status = Status::Stopped;
};
