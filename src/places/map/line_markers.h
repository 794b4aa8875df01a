#pragma once

#include "foundation/toolkit/rows/virtual_rows.h"

/// One indicator of the strip.
class LineElementScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, selected)

public:
    /// Which card the line stands for.
    int index = 0;

    void SetSelectedState(bool isSelected) { selected = isSelected; }
    Q_INVOKABLE void PressSelf();
};

/// A strip of small lines, one for each card of a pager, that keeps the current one in view. Only the lines near the
/// screen are made.
class ScrollLinesMarkers : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scrollScript)
    SCENE_REF(VirtualRows, lines)
    SCENE_VALUE(double, speed, 10)

public:
    /// The callback hears of the lines that are pressed.
    void Init(std::function<void(int)> callback, int count);
    void SelectLine(int id);
    void PressedLine(int id);

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    void mark(int id);

    std::function<void(int)> m_callback;
    int selectedID = 0;
    bool isScrolling = false;
};
