#pragma once

#include "account/stories/story_page.h"
#include "engine/animation/animator.h"

/// Shows story bundles full-screen: a drag sideways changes the bundle and a drag down closes the viewer.
/// Bundles without slides are passed over, and a page exists only while it is the current one or beside it.
class StorieWindowManager : public Component, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(StorieWindowManager)
    SCENE_REF(QQmlComponent, storieWindowTemplate)
    SCENE_REF(QQmlComponent, advancedStorieWindowTemplate)
    SCENE_REF(Node, pages)
    SCENE_REF(Animator, animator)
    SCENE_VALUE(double, speed, 10)
    SCENE_VALUE(double, minScale, 0.9)
    /// How far the viewer has been pulled down, 0 to 1.
    SCENE_STATE(double, verticalRatio)
public:
    /// What the strip that fills the viewer wants to hear; each may be empty.
    struct Listener {
        std::function<void(const StoryBundle&)> opened;
        std::function<void(const StoryBundle&)> closed;
        std::function<void(const QImage&)> firstPicture;
        std::function<void(int index)> read;
    };

    /// An open viewer stays at its index, or closes when that is gone.
    void InitStories(const QList<StoryBundle>& stories, bool isShowButton);
    void SetHorizontalSwipe(bool value) { m_hasHorizontalSwipe = value; }
    void setListener(Listener listener) { m_listener = std::move(listener); }
    /// An index without slides opens nothing.
    void OpenStorie(int id);
    bool isOpen() const { return m_phase != Phase::Closed; }
    Q_INVOKABLE void Close();
    Q_INVOKABLE void CloseObject() { node()->hide(); }

    bool isCanSwipe() const { return m_phase == Phase::Idle; }
    /// The page is the current one and nothing moves it: what a customer sees of it is what its button does.
    bool isOnScreen(const StorieWindow& shown) const { return isCanSwipe() && page(m_currentStorie) == &shown; }
    void SwipeLeft() { swipeTo(+1); }
    void SwipeRight() { swipeTo(-1); }
    void SwipeDown() { m_phase = Phase::SlidingDown; }
    void followButton(const StoryBundle& bundle);
    void takeFirstPicture(const StorieWindow& from, const QImage& picture);

    int pointerKinds() const override { return Drag; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { endDrag(); }

signals:
    /// The viewer has closed for a button that leads to a category, a sub-category or a dish of that organisation.
    void categoryChosen(int id, int org_id);
    void subCategoryChosen(int id, int org_id);
    void plateChosen(int id, int org_id);

protected:
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    enum class Phase { Closed, Idle, Dragging, Swiping, SlidingDown };

    bool hasSlides(int index) const { return !m_stories.value(index).stories.isEmpty(); }
    /// The nearest bundle with slides on that side (+1 or -1), or -1.
    int neighbour(int side) const;
    StorieWindow* page(int index) const { return m_pages.value(index); }
    void showPages();
    void dropPages();
    void placePages();
    void swipeTo(int side);
    void endDrag();
    void arrive();

    QList<StoryBundle> m_stories;
    QMap<int, QPointer<StorieWindow>> m_pages;
    Listener m_listener;
    Phase m_phase = Phase::Closed;
    bool m_dragsSideways = false;
    int m_currentStorie = 0;
    /// The side that a page is coming in from, and how far it has come, 0 to 1.
    int m_side = +1;
    double m_ratio = 0;
    double m_minY = 10;
    bool m_isShowButton = true;
    bool m_hasHorizontalSwipe = true;
};
