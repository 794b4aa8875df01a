#pragma once

#include "foundation/toolkit/scroll/scroll_advanced.h"

/// Recognises a swipe to the right over its node or over a list inside, and tells how far it has got.
class SwipeBack : public Component, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scrollContent)
    /// The share of the screen's width beyond which the swipe counts.
    SCENE_VALUE(double, swipeRatioTrashold, 0.1)
    SCENE_VALUE(double, lerpSpeed, 10)
    /// Follows the finger from 0 to 1 at the threshold, for the mark at the left edge.
    SCENE_STATE(double, progress)
public:
    int pointerKinds() const override { return Drag; }
    void OnBeginDrag(PointerEvent& event) override { begin(event); }
    void OnDrag(PointerEvent& event) override { follow(event); }
    void OnEndDrag(PointerEvent& event) override { end(event); }

signals:
    void swiped();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    void begin(const PointerEvent& event);
    void follow(const PointerEvent& event);
    void end(const PointerEvent& event);

    /// Where a sideways drag began, while it lasts.
    std::optional<double> m_startX;
    double horizontalRatio = 0;
};
