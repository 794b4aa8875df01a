#pragma once

#include "engine/scene/component.h"

/// What the layouts that stack a node's children share: their pads, and when they run.
class StackingLayout : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// Lays out in every frame; a pass that finds nothing changed touches nothing.
    SCENE_VALUE(bool, isLoopUpdate)
    SCENE_VALUE(bool, isResizeSelf, true)
    SCENE_VALUE(double, topPad)
    SCENE_VALUE(double, bottomPad)
    SCENE_VALUE(double, leftPad)
    SCENE_VALUE(double, rightPad)
    SCENE_VALUE(double, spacing)
    SCENE_VALUE(int, repeatFrames, 2)
public:
    /// Lays out now and, with `isRepeat`, again at the end of the next `repeatFrames` frames.
    Q_INVOKABLE void UpdateLayout(bool isRepeat = true, bool isRecursive = false);
    virtual void UpdateAllRect(bool isRecursive) = 0;

protected:
    void onFrame(double frameTime) override;
    /// The active children with or without the tag "NotInLayout"; with `isRecursive` their own layouts have just run.
    QList<Node*> stackedChildren(bool isRecursive, bool taggedOut = false) const;

private:
    Routine repeat(bool isRecursive);

    Task updateRoutine;
};
