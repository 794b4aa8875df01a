/*
 * Marks one line of a strip as current and eases the strip until that line stands in the middle.
 * SelectLine starts the easing, which goes on frame by frame until the customer drags the strip,
 * while a pressed line is marked and handed to the callback given to Init.
 */
#include "places/map/line_markers.h"

#include "engine/time/easing.h"

#include <ranges>

void LineElementScript::PressSelf()
{
    if (auto* strip = node()->componentInParents<ScrollLinesMarkers>())
        strip->PressedLine(index);
}

void ScrollLinesMarkers::Init(std::function<void(int)> callback, int count)
{
    m_callback = std::move(callback);
    scrollScript->SetPosition(0, 0);
    selectedID = 0;
    // Reads selectedID when a line is filled, so a line made later, as it nears the screen, shows
    // the choice of that moment.
    lines->fill<LineElementScript>(std::views::iota(0, count), [this](LineElementScript& line, int index) {
        line.index = index;
        line.SetSelectedState(index == selectedID);
    });
}

void ScrollLinesMarkers::SelectLine(int id)
{
    mark(id);
    isScrolling = true;
}

void ScrollLinesMarkers::PressedLine(int id)
{
    // A press does not itself start the scrolling; that takes a SelectLine.
    mark(id);
    if (m_callback)
        m_callback(id);
}

void ScrollLinesMarkers::onMade()
{
    connect(scrollScript, &ScrollAdvanced::onStartDrag, this, [this] { isScrolling = false; });
}

void ScrollLinesMarkers::onFrame(double frameTime)
{
    if (!isScrolling || selectedID >= lines->count)
        return;
    const double window = scrollScript->viewport->width();
    const double middle = lines->startOf(selectedID) + lines->lengthOf(selectedID) / 2;
    // The limits keep the strip's ends from leaving the window's edges. With a window of 300 and
    // content of 1000, a line centred at 400 gives -250, while one centred at 50 gives 100 and is
    // held at 0.
    const double targetPos = clampOrZero(window / 2 - middle, window - scrollScript->content->width(), 0);
    scrollScript->SetPosition(ease(scrollScript->position().x(), targetPos, speed * frameTime), 0);
}

void ScrollLinesMarkers::mark(int id)
{
    selectedID = id;
    for (LineElementScript* line : lines->rows<LineElementScript>())
        line->SetSelectedState(line->index == id);
}
