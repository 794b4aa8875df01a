/*
 * Moves the content of a scroll view along two independent axes by writing its anchored position.
 * A drag begins with `grab`, runs through `MoveScroll` once per frame, which also builds up the
 * coasting speed, and ends with `letGo`; after that `settle` takes over in each frame. `targetPos`
 * and `inertiaVector` carry the state from one phase to the next. In elastic mode with inertia the
 * physics act on `targetPos` and the content eases after it, while the other modes move the
 * content itself when it coasts.
 */
#include "foundation/toolkit/scroll/scroll_motion.h"

#include "engine/time/easing.h"
#include "foundation/toolkit/scroll/frame_slices.h"

namespace {
/// The share of the coasting speed that survives one frame of a drag.
constexpr double speedMemory = 0.2;
} // namespace

/// The edges along x or y, worked out afresh since the rectangles may change at any time.
struct ScrollMotion::Axis {
    Axis(Qt::Orientation orientation, bool enabled, const Node& viewport, const Node& content)
        : orientation(orientation), enabled(enabled)
    {
        const double window = of({viewport.width(), viewport.height()});
        const double extent = of({content.width(), content.height()}) * of(content.localScale());
        // With a window of 600 and an extent of 1000, anchors and pivot at 1 give edges 0 and 400,
        // while anchors and pivot at 0 give -400 and 0. Content that fits keeps `lower` at 0.
        if (window < extent)
            lower = window * (1 - of(content.anchorMin())) * (1 - of(content.anchorMax())) -
                    extent * (1 - of(content.pivot()));
        end = lower + extent - window;
        // For an extent of 500 in a window of 600, `end` is -100 and `upper` becomes 0, so both
        // edges meet and `std::clamp` gets a valid range.
        upper = std::max(lower, end);
    }

    double of(QPointF point) const { return in(point); }
    double& in(QPointF& point) const { return orientation == Qt::Horizontal ? point.rx() : point.ry(); }
    double clamp(double value, double slack = 0) const
    {
        // An axis that is switched off passes its value through, so clamping leaves an offset
        // across the scroll direction as it is.
        return enabled ? std::clamp(value, lower - slack, upper + slack) : value;
    }

    Qt::Orientation orientation;
    bool enabled;
    double lower = 0;
    double upper = 0;
    /// `upper`, but below `lower` for content smaller than the viewport, which therefore never coasts.
    double end = 0;
};

std::array<ScrollMotion::Axis, 2> ScrollMotion::axes() const
{
    return {Axis(Qt::Horizontal, isHorizontal, *viewport, *content),
            Axis(Qt::Vertical, isVertical, *viewport, *content)};
}

QPointF ScrollMotion::clamped(QPointF position) const
{
    for (const Axis& axis : axes())
        axis.in(position) = axis.clamp(axis.of(position));
    return position;
}

void ScrollMotion::SetPosition(QPointF position)
{
    targetPos = position;
    inertiaVector = {};
    content->setAnchoredPosition(position);
}

void ScrollMotion::AddPosition(QPointF shift)
{
    // The next elastic drag step starts from here, so any lag behind the old target is dropped.
    // With content at 90, a target of 100 and a shift of 20, the drag goes on from 110; `Follow`
    // would keep the lag and go on from 120.
    firstPosition = position() + shift;
    content->setAnchoredPosition(firstPosition);
}

void ScrollMotion::Follow(QPointF shift)
{
    targetPos += shift;
    firstPosition += shift;
    content->setAnchoredPosition(position() + shift);
}

void ScrollMotion::grab()
{
    isSentStopMovement = false;
    firstPosition = targetPos = position();
}

void ScrollMotion::MoveScroll(QPointF travel, double frameTime)
{
    const FrameSlices slices(frameTime);
    const double memory = std::pow(speedMemory, slices.frames);
    // Scaled with `memory` so that a steady finger gives the same speed whatever the slice length:
    // at 600 units per second and an `inertia` of 0.01 it approaches 0.01 * 600 / 0.8 = 7.5.
    const double gain = inertia * (1 - memory) / (1 - speedMemory);
    QPointF moved = position();
    for (const Axis& axis : axes()) {
        const double step = axis.enabled ? axis.of(travel) / slices.count : 0;
        double& speed = axis.in(inertiaVector);
        double& target = axis.in(targetPos);
        for (int slice = 0; slice < slices.count; ++slice) {
            if (isUseInertia && slices.seconds > 0)
                speed = std::clamp(memory * speed + gain * step / slices.seconds, -maxInertia, maxInertia);
            if (movementType == Unrestricted) {
                axis.in(moved) += step;
                continue;
            }
            // The target itself is held at the edge, so the content turns back as soon as the
            // finger does, however far it went beyond.
            if (movementType == Clamped)
                target = axis.clamp(target + step);
            else if (axis.enabled)
                target = axis.in(firstPosition) =
                    axis.clamp(axis.of(firstPosition) + elasticStep(axis, step, slices), elasity);
            axis.in(moved) = ease(axis.of(moved), target, lerpSpeedContent * slices.seconds);
        }
    }
    content->setAnchoredPosition(moved);
}

void ScrollMotion::letGo()
{
    if (movementType == Unrestricted)
        return;
    // Compares with `end`, not `upper`: for content that fits, `end` lies below `lower`, so every
    // position meets one of the two conditions and the speed is dropped.
    for (const Axis& axis : axes())
        if (axis.of(position()) < axis.lower || axis.of(position()) > axis.end)
            axis.in(inertiaVector) = 0;
}

void ScrollMotion::settle(double frameTime)
{
    QPointF moved = position();
    // Content outside its edges is not at rest even without speed, so it still springs back when
    // the rectangles change.
    const bool isAtRest = inertiaVector.isNull() && moved == targetPos && moved == clamped(moved);
    if (!isAtRest) {
        const FrameSlices slices(frameTime);
        for (int slice = 0; slice < slices.count; ++slice) {
            if (movementType != Elastic) {
                moved = coastFreely(moved, slices);
            } else if (isUseInertia) {
                coastElastically(slices);
                moved = ease(moved, targetPos, lerpSpeedContent * slices.seconds);
            } else {
                moved = ease(moved, clamped(moved), lerpSpeed * slices.seconds);
            }
        }
        content->setAnchoredPosition(moved);
    }
    // The exchange must stay last: evaluated earlier, it would use up the flag while the content
    // still coasts, and the signal would never come. `grab` and `nudge` arm it again.
    if (isUseInertia && inertiaVector.manhattanLength() < inertiaLowerValue && !std::exchange(isSentStopMovement, true))
        emit onStopMovement();
}

void ScrollMotion::nudge(QPointF shift)
{
    isSentStopMovement = false;
    if (movementType == Elastic && isUseInertia) {
        inertiaVector = {};
        // Adds to the target rather than to the position, so quick notches add up: two of 60 from
        // 0 lead to 120 even if the content has only reached 30. `settle` then does the moving.
        targetPos = clamped(targetPos + shift);
    } else {
        SetPosition(clamped(position() + shift));
    }
}

/// Past an edge a step further out shrinks to nothing, while a step back inside is taken whole.
double ScrollMotion::elasticStep(const Axis& axis, double step, const FrameSlices& slices) const
{
    const double target = axis.of(targetPos);
    // Zero inside the edges, so the step is taken whole there. With an edge at 400, a target of
    // 425, `elasity` 50 and `maxElasitySence` 1, a step of 8 in a slice of one frame is cut to 1
    // and then halved to 0.5; a step of -8 stays -8.
    const double overshoot = target - axis.clamp(target);
    if (overshoot * step <= 0)
        return step;
    const double limit = maxElasitySence * slices.frames;
    return std::clamp(step, -limit, limit) * clamp01(1 - std::abs(overshoot) / elasity);
}

void ScrollMotion::coastElastically(const FrameSlices& slices)
{
    double damping = 1;
    for (const Axis& axis : axes()) {
        if (!axis.enabled)
            continue;
        double& speed = axis.in(inertiaVector);
        double& target = axis.in(targetPos);
        // Past an edge only outward speed is kept. The way back is left to the easing below, so
        // the two do not add up.
        if (target < axis.lower)
            speed = std::clamp(speed, -elasity, 0.0);
        if (target > axis.end)
            speed = std::clamp(speed, 0.0, elasity);

        const double step = speed * slices.frames;
        if (step != 0 && target + step < axis.lower)
            damping = clamp01(1 - std::abs(axis.lower - target) / elasity);
        if (step != 0 && target + step > axis.end)
            damping = clamp01(1 - std::abs(target - axis.upper) / elasity);

        target += elasticStep(axis, step, slices);
        // Pulls an overshooting target back towards its edge; the slack keeps it within `elasity`
        // of the edge however fast it coasts.
        target = axis.clamp(ease(target, axis.clamp(target), lerpSpeed * slices.seconds), elasity);
    }
    // The damping applies to the whole vector, so running into an edge on one axis slows the other
    // as well.
    inertiaVector = ease(inertiaVector, {}, inertiaFade * slices.seconds) * std::pow(damping, slices.frames);
    if (coastingFloor && targetPos.y() < *coastingFloor) {
        targetPos.setY(*coastingFloor);
        inertiaVector.setY(0);
    }
}

QPointF ScrollMotion::coastFreely(QPointF position, const FrameSlices& slices)
{
    if (movementType == Clamped)
        position = clamped(position);
    if (!isUseInertia)
        return position;
    for (const Axis& axis : axes()) {
        double& speed = axis.in(inertiaVector);
        const double next = axis.of(position) + speed * slices.frames;
        // Lands exactly on the edge: from 390 with speed 20 and an edge at 400, `next` is 410, so
        // the position becomes 400 and the speed 0. An axis without speed is passed over, which
        // keeps a switched-off axis from being pulled to an edge.
        if (movementType == Clamped && speed != 0 && (next < axis.lower || next > axis.end)) {
            axis.in(position) = next < axis.lower ? axis.lower : axis.upper;
            speed = 0;
        }
        speed = ease(speed, 0, inertiaFade * slices.seconds);
    }
    return position + inertiaVector * slices.frames;
}
