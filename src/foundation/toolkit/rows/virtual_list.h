#pragma once

#include "foundation/toolkit/scroll/scroll_advanced.h"

/// Indexes of places in a list, from `first` up to but without `last`.
struct PlaceRange {
    qsizetype first = 0;
    qsizetype last = 0;
    bool contains(qsizetype index) const { return first <= index && index < last; }
};

/// A list of any length of which only the places near the screen have a view. Each frame the places in a band
/// around the screen are bound to views, those on screen at once and those ahead of it one a frame, and the places
/// that left the band give theirs back. The list's node lies in the scroll view; its places are in order of depth,
/// which runs downwards, or rightwards in a list that is `horizontal`.
class VirtualList : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The view that the list's node lies in.
    SCENE_REF(ScrollAdvanced, scroll)
    /// The places follow one another from left to right, as in a strip or a pager.
    SCENE_VALUE(bool, horizontal)

protected:
    virtual qsizetype placeCount() const = 0;
    /// How far below the list's top a place's upper and lower edges lie; both grow with the index.
    virtual double topOf(qsizetype index) const = 0;
    virtual double bottomOf(qsizetype index) const = 0;
    /// Null while the place has none.
    virtual Node* viewOf(qsizetype index) const = 0;
    virtual void bind(qsizetype index) = 0;
    virtual void release(qsizetype index) = 0;
    /// How far beyond each edge of the screen places are bound ahead, so that their pictures are there in time.
    virtual double reach() const = 0;
    /// A frame that had nothing to bind, for making views ahead of need.
    virtual void whenIdle() {}

    void onFrame(double) override { updateViews(); }
    /// Returns whether anything was bound.
    bool updateViews();
    /// Gives every view back; the next update binds those near the screen again.
    void releaseAll();
    /// The places that may have a view now.
    PlaceRange band() const { return m_band; }
    /// The places that reach between the two depths below the list's top.
    PlaceRange placesBetween(double top, double bottom) const;
    /// How far below the list's top the screen's upper edge lies.
    double screenTop() const;
    /// How deep the screen is along the list.
    double screenDepth() const;

private:
    PlaceRange m_band;
};
