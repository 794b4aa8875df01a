#pragma once

#include "engine/input/pointer_handler.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/wheel/wheel_column_layout.h"

struct FrameSlices;

/// A drum picker: a column of texts that is dragged, coasts, and settles with the chosen row in the middle.
class ScrollMechanic : public Component, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Rows with their pivot at half height and a label inside.
    SCENE_REF(RowPool, rows)
    /// The moving column: at `i × heightTemplate` it has row i in the middle.
    SCENE_REF(Node, contentTarget)
    SCENE_REF(WheelColumnLayout, contentSize)
    SCENE_VALUE(double, heightTemplate, 27)
    /// Evenly spaced samples: the label's scale from the rim to the middle, and its shift from the middle to the rim.
    SCENE_VALUE(QList<qreal>, curve)
    SCENE_VALUE(QList<qreal>, curveShift)
    SCENE_VALUE(double, shiftUp, 32)
    SCENE_VALUE(double, shiftDown, 32)
    SCENE_VALUE(double, padding)
    /// The closeness to the middle below which a row cannot be seen.
    SCENE_VALUE(double, colorPad, 0.115)
    SCENE_VALUE(double, maxFontSize, 48.2)
    SCENE_VALUE(double, speedLerp, 5)
    /// The coasting speed below which the column snaps.
    SCENE_VALUE(double, minVelocity, 0.2)
    SCENE_VALUE(double, inertiaSense, 4)
    SCENE_VALUE(bool, isElastic, true)
    SCENE_VALUE(double, maxElastic, 50)
    SCENE_VALUE(bool, isCanUseMouseWheel)
    SCENE_VALUE(bool, isInvertMouseWheel)
    SCENE_VALUE(double, mouseWheelSensibility, 0.5)
    /// Fills the picker from `testData` in the next frame.
    SCENE_VALUE(bool, initTest)
    SCENE_VALUE(QStringList, testData)
public:
    Q_INVOKABLE void Initialize(const QStringList& dataToInit, int firstTarget = 0);
    /// The index of the row in the middle.
    Q_INVOKABLE int GetCurrentValue() const { return currentCenter; }

    int pointerKinds() const override { return Drag | (isCanUseMouseWheel ? Wheel : 0); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { m_fingerY = event.position.y(); }
    void OnEndDrag(PointerEvent&) override { isDragging = false; }
    void OnScroll(PointerEvent& event) override;

signals:
    /// The row in the middle changed, or the picker was filled.
    void callback(int index);

protected:
    void onFrame(double frameTime) override;

private:
    double middle() const { return node()->height() / 2; }
    double position() const { return contentTarget->anchoredPosition().y(); }
    double withinEnds(double position) const;
    /// 1 between the ends, falling to 0 at `maxElastic` past one.
    double give(double position) const;
    int rowAt(double position) const;
    double pull(double position, double step, double speed);
    double followFinger(const FrameSlices& slices);
    double coast(const FrameSlices& slices);
    void styleRows();

    bool isInitialized = false;
    bool isDragging = false;
    /// The coasting speed in units per reference frame.
    double inertia = 0;
    double startPosContent = 0;
    double startPosMouse = 0;
    int currentCenter = 0;
    double m_fingerY = 0;
};
