/*
 * Compares each set of finger positions with the one before and signals the press, movement,
 * release or tap that the difference amounts to.
 */
#include "platform/map/map_gestures.h"

#include <QLineF>

#include <numeric>

namespace {
constexpr double tapTolerance = 8;

QPointF middleOf(const MapGestures::Fingers& fingers)
{
    return std::accumulate(fingers.begin(), fingers.end(), QPointF()) / fingers.size();
}

double spreadOf(const MapGestures::Fingers& fingers)
{
    // Never below 1, since update divides by it; a single finger is both first and last, so its
    // magnification is 1.
    return std::max(QLineF(fingers.first(), fingers.last()).length(), 1.0);
}
} // namespace

void MapGestures::update(const Fingers& fingers)
{
    const Fingers before = std::exchange(m_fingers, fingers);
    if (fingers.isEmpty()) {
        const auto tapPoint = std::exchange(m_tapPoint, {});
        if (!before.isEmpty())
            emit released();
        if (tapPoint)
            emit tapped(*tapPoint);
    } else if (before.isEmpty()) {
        if (fingers.size() == 1)
            m_tapPoint = fingers.first();
        emit pressed();
    } else if (fingers.keys() != before.keys()) {
        // A finger was added or lifted, which makes the middle jump, so nothing is moved until the
        // next update with the same fingers.
        m_tapPoint.reset();
    } else if (!m_tapPoint) {
        emit moved(middleOf(before), middleOf(fingers), spreadOf(fingers) / spreadOf(before));
    } else if (QLineF(*m_tapPoint, fingers.first()).length() > tapTolerance) {
        // The first move starts from where the finger came down: pressed at x 100 and now at 110,
        // the map moves the full 10.
        emit moved(*std::exchange(m_tapPoint, {}), fingers.first(), 1);
    }
}

void MapGestures::cancel()
{
    // Cleared first, or update would take the empty set for a tap.
    m_tapPoint.reset();
    update({});
}
