/*
 * Runs the full-screen viewer as a small state machine: Closed, Idle, Dragging, Swiping and
 * SlidingDown. Pointer events set the ratios, endDrag picks what follows, and onFrame moves the
 * ratios on and places the pages from them. Opening a bundle and finishing a swipe both end in
 * arrive, which makes the pages needed, starts the current one and reports it as read.
 */
#include "account/stories/story_viewer.h"

#include "engine/time/easing.h"
#include "foundation/settings/business_kind.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/outside_links.h"

namespace {
/// Where a page waits, just outside the screen.
constexpr double parkingOffset = 386;
/// A drag that has come further than this is carried through.
constexpr double decisiveRatio = 0.1;
// Compared by number with a bundle's buttonTypeAction, from NoButton at 0 to OpenAddress at 4, so
// the order must stay.
enum ButtonAction { NoButton, OpenCategory, OpenSubCategory, OpenPlate, OpenAddress };
} // namespace

void StorieWindowManager::InitStories(const QList<StoryBundle>& stories, bool isShowButton)
{
    // value() gives an empty bundle for an index that is gone, which closes the viewer too. This
    // comes before the new list is stored, so that the closed listener still gets the old bundle.
    if (isOpen() && stories.value(m_currentStorie).stories.isEmpty())
        Close();
    m_stories = stories;
    m_isShowButton = isShowButton;
    if (isOpen())
        OpenStorie(m_currentStorie);
}

void StorieWindowManager::OpenStorie(int id)
{
    if (!hasSlides(id))
        return;
    // Read before the phase changes, so that refilling an open viewer does not play the opening
    // again.
    const bool wasOpen = isOpen();
    m_currentStorie = id;
    m_phase = Phase::Idle;
    m_ratio = 0;
    verticalRatio = 0;
    // First, since what the listener opens lies under the viewer, also on the back stack.
    if (m_listener.opened)
        m_listener.opened(m_stories[id]);
    node()->show();
    node()->setEnabled(true);
    if (!wasOpen)
        animator->SetTrigger("Open");
    PressBackManager::OpenWindow(this, [this] { Close(); });
    // showPages keeps a page whose index is still wanted, so without this an open viewer would go
    // on showing the old bundles.
    dropPages();
    arrive();
}

void StorieWindowManager::Close()
{
    if (!isOpen())
        return;
    // Read before the phase is overwritten. After a slide down the page is already out of sight
    // and the viewer hides at once; otherwise the animator plays the closing.
    const bool hasSlidDown = m_phase == Phase::SlidingDown;
    m_phase = Phase::Closed;
    PressBackManager::CloseLastWindow(this);
    if (StorieWindow* current = page(m_currentStorie))
        current->ChangeCanTimer(false);
    node()->setEnabled(false);
    if (hasSlidDown)
        CloseObject();
    else
        animator->SetTrigger("Close");
    if (m_listener.closed)
        m_listener.closed(m_stories.value(m_currentStorie));
}

void StorieWindowManager::followButton(const StoryBundle& bundle)
{
    const auto leadIntoMenu = [&](auto chosen) {
        Close();
        emit(this->*chosen)(bundle.buttonActionItemID, bundle.org_id);
    };
    switch (bundle.buttonTypeAction) {
    case OpenCategory:
        return leadIntoMenu(&StorieWindowManager::categoryChosen);
    case OpenSubCategory:
        return leadIntoMenu(&StorieWindowManager::subCategoryChosen);
    case OpenPlate:
        return leadIntoMenu(&StorieWindowManager::plateChosen);
    case OpenAddress:
        openOutsideLink(bundle.buttonAction);
        return;
    }
}

void StorieWindowManager::takeFirstPicture(const StorieWindow& from, const QImage& picture)
{
    // Neighbours load ahead and report here as well, but the listener hears about the current page
    // alone.
    if (m_listener.firstPicture && &from == page(m_currentStorie))
        m_listener.firstPicture(picture);
}

void StorieWindowManager::OnBeginDrag(PointerEvent& event)
{
    StorieWindow* current = page(m_currentStorie);
    if (!isCanSwipe() || !current || !current->isCanTimer())
        return;
    m_dragsSideways = m_hasHorizontalSwipe && std::abs(event.delta.x()) > std::abs(event.delta.y());
    if (m_dragsSideways)
        m_minY = 0.02 * node()->height();
    m_ratio = 0;
    verticalRatio = 0;
    m_phase = Phase::Dragging;
    current->ChangeCanTimer(false);
}

void StorieWindowManager::OnDrag(PointerEvent& event)
{
    if (m_phase != Phase::Dragging)
        return;
    // Heights grow upwards here, so this is a finger close to the bottom edge; the drag is settled
    // without waiting for the release.
    if (event.position.y() < m_minY)
        return endDrag();
    const QPointF way = event.position - event.pressPosition;
    if (m_dragsSideways) {
        // A finger going left brings in the next bundle. On a width of 400, 60 to the left gives
        // side +1 and ratio 0.15, enough to be carried through.
        m_side = way.x() < 0 ? +1 : -1;
        m_ratio = clamp01(std::abs(way.x()) / node()->width());
    } else {
        verticalRatio = clamp01(-way.y() / node()->height());
    }
    if (verticalRatio > 0.95)
        endDrag();
}

void StorieWindowManager::endDrag()
{
    // The release that follows a drag already settled in OnDrag finds another phase and changes
    // nothing.
    if (m_phase != Phase::Dragging)
        return;
    m_phase = Phase::Idle;
    // Past a tenth of the height the viewer slides away, past a tenth of the width it swipes.
    // Anything less resumes the slide, and onFrame eases the page back.
    if (verticalRatio > decisiveRatio)
        SwipeDown();
    else if (m_ratio > decisiveRatio)
        swipeTo(m_side);
    else if (StorieWindow* current = page(m_currentStorie))
        current->ChangeCanTimer(true);
}

void StorieWindowManager::swipeTo(int side)
{
    // Running past the last bundle, or past the current one where sideways swipes are off, closes
    // the viewer.
    if (!m_hasHorizontalSwipe || neighbour(side) < 0)
        return Close();
    m_side = side;
    m_phase = Phase::Swiping;
}

void StorieWindowManager::onFrame(double frameTime)
{
    // A page follows the finger at two thirds of its pace, so it is out of sight at one and a half.
    constexpr double outOfSight = 1.5;
    // The share of the remaining way covered in this frame: speed 10 and 0.016 s give 0.16. Such
    // steps get ever shorter and do not quite arrive, hence the thresholds at 0.99 and at 0.9 of
    // the way out.
    const double share = speed * frameTime;
    if (m_phase == Phase::Idle) {
        m_ratio = ease(m_ratio, 0, share, 0.001);
        verticalRatio = ease(verticalRatio, 0, share, 0.001);
    } else if (m_phase == Phase::SlidingDown) {
        verticalRatio = mix(verticalRatio, outOfSight, share);
        if (verticalRatio > 0.9 * outOfSight)
            return Close();
    } else if (m_phase == Phase::Swiping && (m_ratio = mix(m_ratio, 1, share)) >= 0.99) {
        // Must come before the index changes, as page and neighbour both count from
        // m_currentStorie.
        if (StorieWindow* left = page(m_currentStorie))
            left->StopTimer();
        m_currentStorie = neighbour(m_side);
        m_phase = Phase::Idle;
        m_ratio = 0;
        arrive();
    }
    placePages();
}

void StorieWindowManager::onHidden()
{
    m_phase = Phase::Closed;
    PressBackManager::ForgetWindow(this);
    dropPages();
}

int StorieWindowManager::neighbour(int side) const
{
    // From bundle 0, with 3, 0 and 2 slides, side +1 skips bundle 1 and gives 2.
    for (int index = m_currentStorie + side; index >= 0 && index < m_stories.size(); index += side)
        if (hasSlides(index))
            return index;
    return -1;
}

void StorieWindowManager::arrive()
{
    showPages();
    placePages();
    if (StorieWindow* current = page(m_currentStorie))
        current->StartTimer();
    // However the bundle was reached, the server now has it as seen, and so does the strip.
    if (m_listener.read)
        m_listener.read(m_currentStorie);
}

void StorieWindowManager::showPages()
{
    QList<int> wanted{m_currentStorie};
    if (m_hasHorizontalSwipe)
        wanted << neighbour(-1) << neighbour(+1);
    wanted.removeAll(-1);

    // keys() returns a copy of the keys, so pages can be taken out of the map during the loop.
    for (const int index : m_pages.keys())
        if (!wanted.contains(index))
            if (const StorieWindow* left = m_pages.take(index))
                left->node()->destroy();
    for (const int index : std::as_const(wanted)) {
        if (page(index))
            continue;
        auto* made = instantiate<StorieWindow>(
            ModGetValue::GetHasAdvancedStories() ? advancedStorieWindowTemplate : storieWindowTemplate, pages);
        // Stored before Init, which may report a first picture at once; takeFirstPicture looks the
        // page up in this map.
        m_pages[index] = made;
        if (made)
            made->Init(m_stories[index], *this, m_isShowButton);
    }
}

void StorieWindowManager::dropPages()
{
    m_pages.clear();
    pages->destroyChildNodes();
}

/// The current page shrinks behind the one that slides in over it.
void StorieWindowManager::placePages()
{
    const int incoming = neighbour(m_side);
    for (auto entry = m_pages.cbegin(); entry != m_pages.cend(); ++entry) {
        Node* placed = *entry ? (*entry)->node() : nullptr;
        if (!placed)
            continue;
        const bool isCurrent = entry.key() == m_currentStorie;
        // For side +1 and ratio 0.5 the incoming page stands at 193 while the current one is
        // halfway to minScale. Any other page is parked to the right and moves to the left once
        // m_side turns to -1.
        const double way = entry.key() == incoming ? m_side * mix(parkingOffset, 0, m_ratio) : parkingOffset;
        placed->setPosition(isCurrent ? QPointF(0, verticalRatio * placed->height() / 1.5) : QPointF(way, 0));
        placed->setScale(isCurrent ? mix(1, minScale, m_ratio) : 1);
        placed->setZ(isCurrent ? 0 : 1);
    }
}
