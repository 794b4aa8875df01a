#include "platform/map/map_slide.h"

#include <cmath>

namespace {
/// How far back a drag's speed remembers, and how soon a slide fades: both are times to fall by a factor of e.
constexpr double memoryMs = 40;
constexpr double fadeMs = 160;
/// In units a millisecond.
constexpr double slowestFlick = 0.1;
constexpr double restingSpeed = 0.02;
} // namespace

void MapSlide::grab()
{
    stop();
    m_held = true;
    m_lastTime = 0;
    m_unmeasured = m_velocity = {};
    start();
}

void MapSlide::letGo()
{
    m_held = false;
    if (m_velocity.manhattanLength() < slowestFlick)
        stop();
}

void MapSlide::updateCurrentTime(int time)
{
    const int elapsed = time - std::exchange(m_lastTime, time);
    if (elapsed <= 0)
        return;

    if (m_held) {
        m_velocity += (std::exchange(m_unmeasured, {}) / elapsed - m_velocity) * (1 - std::exp(-elapsed / memoryMs));
        return;
    }
    const QPointF lost = m_velocity * (1 - std::exp(-elapsed / fadeMs));
    m_velocity -= lost;
    emit slid(lost * fadeMs);
    if (m_velocity.manhattanLength() < restingSpeed)
        stop();
}
