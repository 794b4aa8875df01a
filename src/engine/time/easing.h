#pragma once

#include <QColor>
#include <QPointF>

#include <algorithm>
#include <cmath>

inline double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// Clamps a scroll position. The range is empty when the content is smaller than its window, and then it gives 0.
inline double clampOrZero(double value, double lowest, double highest)
{
    return lowest > highest ? 0 : std::clamp(value, lowest, highest);
}

/// From `from` to `to` by a share limited to 0 … 1.
inline double mix(double from, double to, double share)
{
    return from + (to - from) * clamp01(share);
}

/// The share, limited to 0 … 1, at which `value` lies between `from` and `to`.
inline double inverseMix(double from, double to, double value)
{
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// One frame's step of an easing (`share` is rate × frame time). It lands exactly on the target once it is within
/// `closeEnough`, so that a value at rest stops changing and nothing is drawn.
inline double ease(double value, double target, double share, double closeEnough = 0.01)
{
    const double next = mix(value, target, share);
    return std::abs(target - next) < closeEnough ? target : next;
}

inline QPointF ease(QPointF value, QPointF target, double share)
{
    return {ease(value.x(), target.x(), share), ease(value.y(), target.y(), share)};
}

inline QColor ease(const QColor& value, const QColor& target, double share)
{
    constexpr double oneStep = 1.0 / 255;
    if (value.rgba() == target.rgba())
        return target;
    return QColor::fromRgbF(
        ease(value.redF(), target.redF(), share, oneStep), ease(value.greenF(), target.greenF(), share, oneStep),
        ease(value.blueF(), target.blueF(), share, oneStep), ease(value.alphaF(), target.alphaF(), share, oneStep));
}
