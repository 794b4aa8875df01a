#pragma once

#include "foundation/toolkit/scroll/scroll_advanced.h"

/// Moves a bottom sheet between its stops: it follows a drag, and takes the next stop when it was pulled far enough.
///
/// Positions are lifts: how far the panel stands above its closed place. A panel that is higher than its full stop
/// shows can be scrolled on from there.
class SheetMovement : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ExpandingPanelMovement or MovementPanel")
public:
    enum State { Closed, Middle, FullOpened };
    Q_ENUM(State)

    /// Its content is a column that ends with the panel; the column's anchored y is the lift.
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_REF(Node, boxPanelRect)
    /// The lift that an opening starts from.
    SCENE_VALUE(double, startPos)
    SCENE_STATE(double, middlePos)
    /// The gap that stays above a fully open sheet.
    SCENE_VALUE(double, upperPos, 45)
    SCENE_VALUE(double, speed, 10)
    /// How far past its stop a drag must end to change the stop.
    SCENE_VALUE(double, minPad, 10)
    /// A drag down from the middle closes the sheet. One that cannot close keeps 200 units on screen at lift 0.
    SCENE_STATE(bool, isCanClose)
    SCENE_STATE(State, currentState, Closed)
    /// A drag of the sheet is under way.
    SCENE_STATE(bool, isScrolling)

    State CurrentState() const { return currentState; }
    bool isOpen() const { return currentState != Closed; }
    double lift() const { return scrollScript->position().y(); }
    /// The lift of the current stop.
    double targetPos() const;

    Q_INVOKABLE void OpenFull() { goTo(FullOpened); }
    Q_INVOKABLE void CloseToMiddle() { goTo(Middle); }
    Q_INVOKABLE virtual void Close();

signals:
    /// The sheet was opened, or was sent to a stop.
    void stopChanged();
    /// A drag began or ended.
    void dragged(bool isUnderWay);

protected:
    void onMade() override;
    void onFrame(double frameTime) override;
    /// Jumps to `startPos` and heads for the stop.
    void enter(State stop, bool skipsMiddle);

private:
    void OnDragStart();
    void OnDragOver();
    void goTo(State stop);
    double highestLift() const;

    bool needIgnoreMiddlePosition = false;
};
