#pragma once

#include "engine/input/pointer_handler.h"
#include "foundation/toolkit/scroll/scroll_motion.h"

/// The scroll view of lists, sheets and pagers: it takes drags, presses and the mouse wheel, or passes them on.
class ScrollAdvanced : public ScrollMotion, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// Receives the drags that run across this view's axis, unless `isParentScroll` is set.
    SCENE_OPTIONAL_REF(ScrollAdvanced, parentScroll)
    /// The view takes every drag itself.
    SCENE_VALUE(bool, isParentScroll, true)
    /// Nests the view in the nearest enclosing one that scrolls the other way, if there is one.
    SCENE_VALUE(bool, findsParentScroll)
    /// Mirror mode: drags go to `targetScroll`, and `clonedRect` follows this view's content.
    SCENE_VALUE(bool, isClonedObj)
    SCENE_OPTIONAL_REF(Node, clonedRect)
    SCENE_OPTIONAL_REF(ScrollAdvanced, targetScroll)
    SCENE_VALUE(bool, isCanUseMouseWheel, true)
public:
    /// The view is dragging its own content.
    bool isStartDrag = false;
    /// Cleared to block the next drag; every end of a drag sets it again.
    bool isCanStartDrag = true;
    /// A press has stopped the coasting and the finger is still down.
    bool needStop = false;

    bool IsNeedStop() const { return needStop; }

    int pointerKinds() const override { return AnyPress | Drag | (isCanUseMouseWheel ? Wheel : 0); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// Ends this view's drag, whoever has the gesture.
    void OnEndDrag(PointerEvent& event, bool target);
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

signals:
    /// The view's own drag.
    void onStartDrag();
    void onStopDrag();
    void onStartScrolling(const PointerEvent& event);
    /// These two also come for a drag that is passed on.
    void onScrolling(const PointerEvent& event);
    void onStopScrolling(const PointerEvent& event);
    /// The mouse wheel moved the content.
    void wheeled();

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;

private:
    bool isNested() const { return parentScroll && !isParentScroll && !(isHorizontal && isVertical); }
    bool runsAlongAxis(QPointF movement) const;
    void endOwnDrag();

    QPointF currentPosition;
    /// Where the finger was in the previous frame.
    QPointF firstPositionMouse;
};
