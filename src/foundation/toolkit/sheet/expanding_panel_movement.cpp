/*
 * Adds showing, hiding and the Back key to the movement of a sheet. `Close` sends the sheet down
 * and starts the close animation; the node is hidden once the animation has called `CloseObject`
 * and the lift is below the threshold, or at once when the sheet is out of sight. `Open` resets
 * both closing flags, so a sheet can be opened again while it is still closing.
 */
#include "foundation/toolkit/sheet/expanding_panel_movement.h"

#include "foundation/shell/back_stack.h"
#include "foundation/toolkit/all_below.h"

void ExpandingPanelMovement::Open(State startState, bool needIgnoreMiddlePosition)
{
    m_isClosing = wasGotAnimtaorCloseCallback = false;
    for (ScrollAdvanced* list : allBelow<ScrollAdvanced>(*boxPanelRect))
        if (list->isVertical)
            list->SetPosition(0, 0);
    enter(startState, needIgnoreMiddlePosition);
    takeBackKey();
    node()->show();
    animator->SetTrigger("Open");
}

void ExpandingPanelMovement::Close()
{
    if (!isOpen())
        return;
    m_isClosing = true;
    PressBackManager::CloseLastWindow(this);
    SheetMovement::Close();
    animator->SetTrigger("Close");
    emit closing();
    if (!isShown())
        hideClosed();
}

void ExpandingPanelMovement::CloseObject()
{
    // A late call after the sheet was reopened finds `m_isClosing` cleared and is ignored.
    if (m_isClosing && !std::exchange(wasGotAnimtaorCloseCallback, true))
        emit OnClosePanel();
}

/// A sheet that was hidden while open takes the Back key again when it returns.
void ExpandingPanelMovement::onShown()
{
    if (isOpen())
        takeBackKey();
}

void ExpandingPanelMovement::onFrame(double frameTime)
{
    SheetMovement::onFrame(frameTime);
    if (wasGotAnimtaorCloseCallback && lift() < TRASHOLD_Y_CLOSE)
        hideClosed();
}

void ExpandingPanelMovement::onHidden()
{
    PressBackManager::CloseLastWindow(this);
    hideClosed();
}

void ExpandingPanelMovement::takeBackKey()
{
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

/// Ends a closing that is under way; out of sight no animation would.
void ExpandingPanelMovement::hideClosed()
{
    // Must run before the flag is cleared, or `OnClosePanel` would be lost.
    CloseObject();
    if (!std::exchange(m_isClosing, false))
        return;
    node()->hide();
    emit closed();
}
