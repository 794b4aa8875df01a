/*
 * Turns the presses, moves and releases of one pointing device into calls on the handlers found on
 * scene nodes. A press searches the tree for the top-most node that takes the pointer, then climbs
 * from it to fix the press, click and drag targets for the whole gesture. Later moves update
 * hovering and may turn the gesture into a drag; the release sends the ends and either a drop or a
 * possible click. One event object is shared by the calls of a gesture. Handlers may change the
 * scene while they are called, so nodes are held by QPointer and lists are copied or swapped out
 * before sending.
 */
#include "engine/input/pointer.h"

#include "engine/scene/component.h"

#include <QLineF>
#include <private/qquickitem_p.h>

namespace {

constexpr int everyKind = ~0;

// `kinds` is a mask, and one shared bit is enough. The node itself counts even when it has no
// components; a component counts just while enabled. The pointers are guarded because a handler
// called early may destroy one further down the list.
QList<QPointer<QObject>> handlersOn(Node* node, int kinds)
{
    QList<QPointer<QObject>> found;
    const auto consider = [&](QObject* candidate) {
        if (const auto* handler = dynamic_cast<PointerHandler*>(candidate); handler && handler->pointerKinds() & kinds)
            found.append(candidate);
    };
    consider(node);
    for (Component* component : node->components())
        if (component->isEnabled())
            consider(component);
    return found;
}

/// The same test as `!handlersOn(node, everyKind).isEmpty()`, without building a list: the search for the node under
/// the pointer asks it of every node that is shown.
bool takesPointer(Node* node)
{
    const auto handles = [](QObject* candidate) {
        const auto* handler = dynamic_cast<PointerHandler*>(candidate);
        return handler && handler->pointerKinds() != 0;
    };
    return handles(node) || std::ranges::any_of(node->components(), [&](Component* component) {
               return component->isEnabled() && handles(component);
           });
}

QList<QPointer<Node>> handlersAround(Node* node, PointerHandler::Kind kind)
{
    QList<QPointer<Node>> found;
    // Each search resumes at the parent of the last find, so the list runs from the innermost node
    // outwards. A null node gives an empty list.
    for (; (node = Pointer::nearestHandler(node, kind)); node = node->parentNode())
        found.append(node);
    return found;
}

} // namespace

void Pointer::press(QPointF position)
{
    // A gesture still under way gets its ends first, before the targets it needs are overwritten.
    cancel();
    Node* hit = nodeAt(position);
    m_down = true;
    m_event = {.position = position, .pressPosition = position, .pressed = hit};
    m_pressWatchers = handlersAround(hit, PointerHandler::AnyPress);
    m_pressTarget = nearestHandler(hit, PointerHandler::Press);
    m_clickTarget = nearestHandler(hit, PointerHandler::Click);
    m_dragTarget = nearestHandler(hit, PointerHandler::Drag);

    hover(hit);
    // Walks a copy, since a handler may cancel or press again and so replace the member list.
    for (const QPointer<Node>& watcher : QList(m_pressWatchers))
        send(watcher, PointerHandler::AnyPress, &PointerHandler::OnPointerDown);
    send(m_pressTarget, PointerHandler::Press, &PointerHandler::OnPointerDown);
}

void Pointer::move(QPointF position)
{
    if (position == m_event.position)
        return;
    m_event.delta = position - m_event.position;
    m_event.position = position;
    if (!m_down)
        return;
    hover(nodeAt(position));

    // Measured from the press, not from the last move: after a press at (10, 10), a move to (14,
    // 13) is 5 units and no drag, while (16, 18) is 10 and starts one.
    const bool pastThreshold = QLineF(m_event.pressPosition, position).length() >= dragThreshold;
    if (!m_dragging && pastThreshold && m_dragTarget && m_dragTarget->isShown()) {
        m_dragging = true;
        m_event.eligibleForClick = false;
        // The first delta covers the whole way from the press, so the distance spent below the
        // threshold is not lost to the drag.
        m_event.delta = position - m_event.pressPosition;
        // When another node takes over the drag, the pressed one gets its up now. Clearing the
        // target keeps the release from sending it a second one.
        if (m_pressTarget != m_dragTarget)
            send(std::exchange(m_pressTarget, nullptr), PointerHandler::Press, &PointerHandler::OnPointerUp);
        send(m_dragTarget, PointerHandler::Drag, &PointerHandler::OnBeginDrag);
    }
    // Also runs in the move that began the drag, and tests again because `OnBeginDrag` may have
    // hidden or destroyed the target.
    if (m_dragging && m_dragTarget && m_dragTarget->isShown())
        send(m_dragTarget, PointerHandler::Drag, &PointerHandler::OnDrag);
}

void Pointer::release(QPointF position)
{
    if (!m_down)
        return;
    move(position);
    // Cleared before any end is sent, so a handler that calls `cancel` or `press` from here does
    // not run this release again.
    m_down = false;
    Node* const under = nodeAt(position);
    // Compares the nearest click handlers, not the nodes hit: pressing a button's label and
    // releasing on its icon still clicks. Two nulls also match, hence the null test further down.
    const bool overClickTarget = m_clickTarget == nearestHandler(under, PointerHandler::Click);

    // Ends reach hidden nodes too: a handler must never be left believing that the finger is still down.
    for (const QPointer<Node>& watcher : std::exchange(m_pressWatchers, {}))
        send(watcher, PointerHandler::AnyPress, &PointerHandler::OnPointerUp);
    send(m_pressTarget, PointerHandler::Press, &PointerHandler::OnPointerUp);
    if (std::exchange(m_dragging, false)) {
        send(nearestHandler(under, PointerHandler::Drop), PointerHandler::Drop, &PointerHandler::OnDrop);
        send(m_dragTarget, PointerHandler::Drag, &PointerHandler::OnEndDrag);
    } else if (m_event.eligibleForClick && overClickTarget && m_clickTarget && m_clickTarget->isShown()) {
        send(m_clickTarget, PointerHandler::Click, &PointerHandler::OnPointerClick);
    }
    hover(nullptr);
}

void Pointer::cancel()
{
    m_event.eligibleForClick = false;
    // The position is unchanged, so the move inside `release` returns at once and cannot start a
    // drag. With nothing down, this does nothing.
    release(m_event.position);
}

void Pointer::scroll(QPointF position, QPointF notches)
{
    // A wheel turn during a press would overwrite the event that holds the gesture's press
    // position and click state.
    if (m_down)
        return;
    m_event = {.position = position, .delta = notches, .pressPosition = position, .pressed = nodeAt(position)};
    send(nearestHandler(m_event.pressed, PointerHandler::Wheel), PointerHandler::Wheel, &PointerHandler::OnScroll);
}

Node* Pointer::nodeAt(QPointF position) const
{
    // Canvas positions count upwards and item positions downwards: on a canvas 600 high, y 100
    // becomes 500.
    return topMost(&m_canvas, m_canvas.mapToScene({position.x(), m_canvas.height() - position.y()}));
}

Node* Pointer::nearestHandler(Node* node, PointerHandler::Kind kind)
{
    while (node && handlersOn(node, kind).isEmpty())
        node = node->parentNode();
    return node;
}

Node* Pointer::topMost(QQuickItem* item, QPointF scenePoint) const
{
    // A culled item is not drawn, so nothing of it can be under the pointer; lists cull what lies off screen.
    if (!item->isVisible() || !item->isEnabled() || QQuickItemPrivate::get(item)->culled)
        return nullptr;
    const auto covers = [&](qreal margin) {
        // The margin widens the item on all sides: 40 by 20 with a margin of 5 is tested as 50 by
        // 30, starting at (-5, -5).
        return QRectF(-margin, -margin, item->width() + 2 * margin, item->height() + 2 * margin)
            .contains(item->mapFromScene(scenePoint));
    };
    // A clipping item rules out its whole subtree here. Without clipping, children may stick out
    // of their parent, so they are searched even when the parent does not cover the point.
    if (item->clip() && !covers(0))
        return nullptr;

    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    // What is painted last lies on top, so the children are tried in reverse, and before the item
    // itself.
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if (Node* hit = topMost(*child, scenePoint))
            return hit;

    auto* node = qobject_cast<Node*>(item);
    if (!node)
        return nullptr;
    const bool isTarget =
        node->nativeInput ? m_nativeNodes == NativeNodes::Hit : node->blocksPointer || takesPointer(node);
    return isTarget && covers(node->hitMargin) ? node : nullptr;
}

void Pointer::send(Node* node, PointerHandler::Kind kind, Call call)
{
    if (!node)
        return;
    // The list is fixed before the first call; a handler destroyed meanwhile reads as null, fails
    // the cast and is skipped.
    for (const QPointer<QObject>& candidate : handlersOn(node, kind))
        if (auto* handler = dynamic_cast<PointerHandler*>(candidate.data()))
            (handler->*call)(m_event);
}

void Pointer::hover(Node* node)
{
    const QList<QPointer<Node>> now = handlersAround(node, PointerHandler::Hover);
    // The new list is stored before any handler runs, so a nested call compares with the current
    // state. Moving from A to B inside a shared parent P compares {A, P} with {B, P}: A gets an
    // exit, B an enter, and P nothing.
    const QList<QPointer<Node>> before = std::exchange(m_hovered, now);
    for (const QPointer<Node>& left : before)
        if (!now.contains(left))
            send(left, PointerHandler::Hover, &PointerHandler::OnPointerExit);
    for (const QPointer<Node>& entered : now)
        if (!before.contains(entered))
            send(entered, PointerHandler::Hover, &PointerHandler::OnPointerEnter);
}
