#include "places/map/line_markers.h"

#include "engine/time/easing.h"

void LineElementScript::PressSelf()
{
    if (auto* strip = node()->componentInParents<ScrollLinesMarkers>())
        strip->PressedLine(node()->siblingIndex());
}

void ScrollLinesMarkers::Init(std::function<void(int)> callback, int count)
{
    m_callback = std::move(callback);
    scrollScript->SetPosition(0, 0);
    lines->resize(count);
    mark(0);
}

void ScrollLinesMarkers::SelectLine(int id)
{
    mark(id);
    isScrolling = true;
}

void ScrollLinesMarkers::PressedLine(int id)
{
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
    const Node* line = isScrolling ? lines->at<Node>(selectedID) : nullptr;
    if (!line)
        return;
    const double window = scrollScript->viewport->width();
    const double targetPos =
        clampOrZero(window / 2 - line->x() - line->width() / 2, window - scrollScript->content->width(), 0);
    scrollScript->SetPosition(ease(scrollScript->position().x(), targetPos, speed * frameTime), 0);
}

void ScrollLinesMarkers::mark(int id)
{
    selectedID = id;
    for (int index = 0; LineElementScript * line : lines->rows<LineElementScript>())
        line->SetSelectedState(index++ == id);
}
