#pragma once

#include "engine/animation/animator.h"
#include "foundation/toolkit/sheet/sheet_movement.h"

/// A sheet that opens over a screen: it shows and hides its node, and the Back key closes it.
class ExpandingPanelMovement : public SheetMovement {
    Q_OBJECT
    QML_ELEMENT
    /// Gets the triggers "Open" and "Close"; the end of the latter calls `CloseObject`.
    SCENE_REF(Animator, animator)
    /// The part of the panel's foot that its lists do not get.
    SCENE_STATE(double, contentBottomOffset)
public:
    /// A closing sheet hides once it is this close to its closed place.
    static constexpr double TRASHOLD_Y_CLOSE = 0.5;

    ExpandingPanelMovement() { isCanClose = true; }

    /// Opens at the middle stop; a sheet without one opens fully.
    Q_INVOKABLE void Open() { Open(Middle, middlePos <= 0); }
    /// With `needIgnoreMiddlePosition` it opens fully, and a drag down closes it. The lists inside go to their start.
    void Open(State startState, bool needIgnoreMiddlePosition);
    /// Does nothing when the sheet is not open.
    Q_INVOKABLE void Close() override;
    Q_INVOKABLE void CloseObject();

signals:
    /// It starts to close, whatever the cause: code, the Back key, a drag or a tap beside it.
    void closing();
    /// The close animation has ended.
    void OnClosePanel();
    /// It has slid down and is hidden.
    void closed();

protected:
    void onShown() override;
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    void takeBackKey();
    void hideClosed();

    bool wasGotAnimtaorCloseCallback = false;
    bool m_isClosing = false;
};
