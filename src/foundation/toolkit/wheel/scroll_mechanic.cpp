/*
 * Runs a picker wheel of equally high rows, whose value is the row in the middle. The content's y
 * is the position, and row n is centred at n * `heightTemplate`. In each frame `followFinger` or
 * `coast` works out a new position, the rows are restyled if it changed, and a new centre row is
 * reported. `inertia` carries speed from the finger or the mouse wheel into the coasting.
 */
#include "foundation/toolkit/wheel/scroll_mechanic.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/time/easing.h"
#include "engine/widgets/label.h"
#include "foundation/toolkit/scroll/frame_slices.h"

namespace {

/// The value at `t` (0 … 1) of a curve given by evenly spaced samples.
double evaluate(const QList<qreal>& samples, double t, double whenEmpty)
{
    if (samples.isEmpty())
        return whenEmpty;
    // Samples 0, 10 and 20 at `t` 0.25 give place 0.5 and so the value 5. At `t` 1 there is no
    // next sample, and the last one stands in for it.
    const double place = clamp01(t) * double(samples.size() - 1);
    const auto before = qsizetype(place);
    return mix(samples.value(before), samples.value(before + 1, samples.last()), place - double(before));
}

} // namespace

void ScrollMechanic::Initialize(const QStringList& dataToInit, int firstTarget)
{
    int index = 0;
    rows->fill<Node>(dataToInit, [&](Node& row, const QString& value) {
        row.setName(QString::number(index++));
        row.setSize({node()->width(), heightTemplate});
        if (auto* label = row.componentInChildren<Label>()) {
            label->setProperty("size", qRound(maxFontSize));
            label->setText(value);
        }
    });
    // Lets the first and last rows reach the middle: with a middle of 100 and rows of 40, each pad
    // is 80, so at position 0 the centre of row 0 lies at 100.
    contentSize->topPad = contentSize->bottomPad = middle() - heightTemplate / 2;
    contentSize->UpdateLayout(true, false);

    currentCenter = rowAt(firstTarget * heightTemplate);
    inertia = 0;
    isDragging = false;
    contentTarget->setAnchoredPosition({0, currentCenter * heightTemplate});
    styleRows();
    isInitialized = true;
    // Sent even if the row number is the same as before, since the rows behind it are new; the
    // slot picker relies on this to fill its times.
    emit callback(currentCenter);
}

void ScrollMechanic::OnBeginDrag(PointerEvent& event)
{
    isDragging = true;
    startPosMouse = m_fingerY = event.position.y();
    startPosContent = position();
}

void ScrollMechanic::OnScroll(PointerEvent& event)
{
    if (!isInitialized)
        return;
    const double step = event.delta.y() * mouseWheelSensibility * (isInvertMouseWheel ? -1 : 1);
    // Notches add to the speed that is already there, so turning the wheel quickly makes the
    // column coast further. `callback` follows in the next frame.
    contentTarget->setAnchoredY(pull(position(), step, inertia + step));
    styleRows();
}

void ScrollMechanic::onFrame(double frameTime)
{
    if (std::exchange(initTest, false))
        Initialize(testData);
    if (!isInitialized || frameTime <= 0)
        return;

    const FrameSlices slices(frameTime);
    if (const double moved = isDragging ? followFinger(slices) : coast(slices); moved != position()) {
        contentTarget->setAnchoredY(moved);
        styleRows();
    }
    if (const int row = rowAt(position()); std::exchange(currentCenter, row) != row)
        emit callback(row);
}

double ScrollMechanic::withinEnds(double position) const
{
    // Five rows of 40 with two pads of 80 make 360; less a window of 200 that leaves 160, the
    // place of row 4.
    return clampOrZero(position, 0, contentTarget->height() - 2 * middle());
}

double ScrollMechanic::give(double position) const
{
    return clamp01(1 - std::abs(position - withinEnds(position)) / maxElastic);
}

int ScrollMechanic::rowAt(double position) const
{
    // Halfway positions go to the even row under the default rounding mode: with rows of 40,
    // position 20 gives row 0 and position 60 gives row 2.
    return int(clampOrZero(std::nearbyint(position / heightTemplate), 0, rows->count - 1));
}

/// Where a step of the finger or the mouse wheel takes the column; past an end it leaves no speed behind.
double ScrollMechanic::pull(double position, double step, double speed)
{
    inertia = !isElastic || position == withinEnds(position) ? speed : 0;
    return isElastic ? position + step * give(position) : withinEnds(position + step);
}

double ScrollMechanic::followFinger(const FrameSlices& slices)
{
    // With a hard end the travel is measured from the start of the drag: begun at finger 100 and
    // content 0, a finger at 70 and then at 90 leaves the column at 0, and only beyond 100 does it
    // move.
    double moved = position();
    // Against a hard end the finger runs ahead, and has to come back before the column moves again.
    const double travel = isElastic ? m_fingerY - std::exchange(startPosMouse, m_fingerY)
                                    : startPosContent + m_fingerY - startPosMouse - moved;
    const double step = travel / slices.count;
    for (int slice = 0; slice < slices.count; ++slice)
        moved = pull(moved, step, step / slices.frames);
    return moved;
}

double ScrollMechanic::coast(const FrameSlices& slices)
{
    const bool isHeld = scene().pointer().finger().isDown();
    double moved = position();
    for (int slice = 0; slice < slices.count; ++slice) {
        moved += inertia * slices.frames;
        if (moved == withinEnds(moved)) {
            inertia = mix(inertia, 0, inertiaSense * slices.seconds);
        } else if (isElastic) {
            // The further out the column is, the harder it brakes; at `maxElastic` past an end the
            // speed is gone.
            inertia *= std::pow(give(moved), slices.frames);
        } else {
            moved = withinEnds(moved);
            inertia = 0;
        }
        // A slow column snaps to its nearest row, which also brings it back from beyond an end, as
        // `rowAt` names only existing rows. A finger that is down holds this off.
        if (std::abs(inertia) < minVelocity && !isHeld) {
            inertia = 0;
            moved = ease(moved, rowAt(moved) * heightTemplate, speedLerp * slices.seconds, 0.05);
        }
    }
    return moved;
}

/// Labels are scaled rather than given a new font size, which would lay their text out again in every frame.
void ScrollMechanic::styleRows()
{
    // Only rows near the window are styled: at position 400 with a middle of 100 and rows of 40,
    // these are rows 7 to 12.
    const int first = int(std::ceil((position() - middle() - heightTemplate / 2) / heightTemplate));
    const int countCheck = int(std::ceil(2 * middle() / heightTemplate));
    for (int index = std::max(first, 0); index <= first + countCheck; ++index) {
        auto* label = rows->at<Label>(index);
        if (!label)
            continue;
        const double above = position() - index * heightTemplate;
        // 1 in the middle and 0 from `middle() - padding` outwards: with a middle of 100 and a
        // padding of 20, a row 40 away gets 0.5.
        const double closeness = clamp01(1 - std::abs(above) / (middle() - padding));
        label->setAnchoredY(evaluate(curveShift, 1 - closeness, 0) * (above > 0 ? -shiftUp : shiftDown));
        label->setScale(evaluate(curve, closeness, 1));
        label->setOpacity(inverseMix(colorPad, 1, closeness));
    }
}
