#include "platform/sensors/desktop_location.h"

namespace {
using Source = QGeoPositionInfoSource;

/// About the best that Wi-Fi and cell towers can do; anything finer needs satellites.
constexpr double coarseAccuracyMetres = 100;
} // namespace

DesktopLocation::DesktopLocation(std::unique_ptr<Source> source)
{
    follow(std::move(source));
}

bool DesktopLocation::isEnabled()
{
    if (!m_source)
        follow(std::unique_ptr<Source>(Source::createDefaultSource(nullptr)));
    return m_source != nullptr;
}

void DesktopLocation::start(double accuracyMetres)
{
    if (!isEnabled()) {
        m_status = Status::Failed;
        return;
    }
    m_source->setPreferredPositioningMethods(
        accuracyMetres < coarseAccuracyMetres ? Source::AllPositioningMethods : Source::NonSatellitePositioningMethods);
    if (m_status == Status::Initialising || m_status == Status::Running)
        return;
    m_status = Status::Initialising;
    m_source->startUpdates();
    m_compass.emplace().start();
}

void DesktopLocation::stop()
{
    if (m_source)
        m_source->stopUpdates();
    m_compass.reset();
    m_status = Status::Stopped;
}

double DesktopLocation::heading() const
{
    const QCompassReading* reading = m_compass ? m_compass->reading() : nullptr;
    return reading ? reading->azimuth() : 0;
}

void DesktopLocation::follow(std::unique_ptr<Source> source)
{
    // A source that offers no way of positioning, such as a location service's client with no service behind it,
    // would stay initialising for ever.
    if (source && source->supportedPositioningMethods() == Source::NoPositioningMethods)
        source.reset();
    m_source = std::move(source);
    if (!m_source)
        return;
    QObject::connect(m_source.get(), &Source::positionUpdated, [this](const QGeoPositionInfo& fix) {
        if (m_status == Status::Stopped || !fix.coordinate().isValid())
            return;
        m_lastFix = {fix.coordinate().latitude(), fix.coordinate().longitude()};
        m_status = Status::Running;
    });
    QObject::connect(m_source.get(), &Source::errorOccurred, [this](Source::Error error) {
        // After a time-out the source goes on trying.
        if (m_status != Status::Stopped && error != Source::UpdateTimeoutError)
            m_status = Status::Failed;
    });
}
