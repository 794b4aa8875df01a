/*
 * Keeps a layout rectangle with y up (anchors, pivot, anchored position, size delta) in step with
 * the geometry of a QQuickItem, whose y points down, and tells the scene when a node's activity or
 * parent changes. Values flow both ways: place() writes the geometry from the rectangle, while
 * geometryChange() reads the rectangle back from geometry that QML has set. m_placing tells the
 * two apart. Once m_keepsPosition is set, the anchored position wins when sizes change, and the
 * node follows its parent's size.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <QMatrix4x4>
#include <QScopedValueRollback>

class Node::PivotScale : public QQuickTransform {
public:
    explicit PivotScale(Node* node) : QQuickTransform(node), m_node(node) { appendToItem(node); }
    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The pivot is moved to the origin and back around the scaling, so it stays in place. On a
        // node 100 by 40, the pivot (0.5, 1) gives (50, 0), the middle of the top edge.
        const QVector3D origin(m_node->pivot().x() * m_node->width(), (1 - m_node->pivot().y()) * m_node->height(), 0);
        matrix->translate(origin);
        matrix->scale(m_node->localScale().x(), m_node->localScale().y());
        matrix->translate(-origin);
    }

private:
    Node* m_node;
};

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

void Node::setActive(bool active)
{
    if (m_active == active || m_destroyed)
        return;
    m_active = active;
    setVisible(active);
    emit activeChanged();
    // A value that QML sets while it builds the node changes only the flag and the visibility.
    if (isComponentComplete())
        scene().refresh(this);
}

bool Node::isShown() const
{
    for (const Node* node = this; node; node = node->parentNode())
        if (!node->m_active)
            return false;
    return true;
}

void Node::destroy()
{
    if (m_destroyed)
        return;
    // Hiding has to come first, since setActive() does nothing once m_destroyed is set.
    setActive(false);
    m_destroyed = true;
    scene().retire(this);
}

void Node::destroyChildNodes()
{
    // The loop runs over a list of its own, so the children may change while they are destroyed.
    for (Node* child : childNodes())
        child->destroy();
}

Node* Node::nearest(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (auto* node = qobject_cast<Node*>(item))
            return node;
    return nullptr;
}

QList<Node*> Node::childNodes() const
{
    QList<Node*> nodes;
    for (QQuickItem* child : childItems())
        if (auto* node = qobject_cast<Node*>(child))
            nodes.append(node);
    return nodes;
}

namespace {
QList<QQuickItem*> nodesBeside(const Node* node)
{
    QList<QQuickItem*> items = node->parentItem() ? node->parentItem()->childItems() : QList<QQuickItem*>();
    items.removeIf([](QQuickItem* item) { return !qobject_cast<Node*>(item); });
    return items;
}
} // namespace

int Node::siblingIndex() const
{
    // Items that are not nodes do not count, and a node without a parent gets 0 instead of -1.
    return std::max(0, int(nodesBeside(this).indexOf(this)));
}

void Node::setSiblingIndex(qsizetype index)
{
    // The index counts among the siblings without this node. With A, B, C, moving A to 1 leaves B,
    // C and puts it before C: B, A, C. An index out of range means the nearest end.
    QList<QQuickItem*> others = nodesBeside(this);
    others.removeOne(this);
    if (others.isEmpty())
        return;
    if (index >= others.size())
        stackAfter(others.last());
    else
        stackBefore(others[std::max<qsizetype>(index, 0)]);
}

void Node::moveUnder(QQuickItem* parent)
{
    setParentItem(parent);
    // Under the same parent as before, the node would keep its old place, so it is stacked last
    // explicitly. The parent must not be null.
    if (QQuickItem* last = parent->childItems().last(); last != this)
        stackAfter(last);
    scene().refresh(this);
}

void Node::setAnchorMin(QPointF anchor)
{
    m_anchorMin = anchor;
    followParent();
    place();
}

void Node::setAnchorMax(QPointF anchor)
{
    m_anchorMax = anchor;
    followParent();
    place();
}

void Node::setPivot(QPointF pivot)
{
    m_pivot = pivot;
    // A node that keeps its position moves until the new pivot lies on it. Any other stays put and
    // gets new numbers: 100 wide at x = 0 with default anchors, a pivot x of 0.5 makes the
    // anchored x 50.
    if (m_keepsPosition)
        place();
    else
        m_position = positionFromGeometry();
}

void Node::setAnchoredPosition(QPointF position)
{
    // The first call goes through even with an equal value, since it is what makes the node keep
    // its position.
    if (m_keepsPosition && position == m_position)
        return;
    m_position = position;
    followParent();
    place();
    emit rectChanged();
}

void Node::setSizeDelta(QPointF size)
{
    // A side that stays as it is keeps its QML binding.
    const QPointF span = anchorSpan();
    // m_sizeDelta is not written here: the setters lead to geometryChange(), which reads it back
    // from the new size.
    if (size.x() != m_sizeDelta.x())
        setWidth(span.x() + size.x());
    if (size.y() != m_sizeDelta.y())
        setHeight(span.y() + size.y());
}

void Node::setLocalPosition(QVector3D position)
{
    const QSizeF frame = parentItem() ? parentItem()->size() : QSizeF(0, 0);
    const auto* parent = qobject_cast<const Node*>(parentItem());
    // An item that is not a node has its pivot at the top left, as a node does by default.
    const QPointF parentPivot = parent ? parent->pivot() : QPointF(0, 1);
    // The anchored position counts from the anchor point, the local one from the parent's pivot,
    // so the distance between the two is taken off. In a parent 200 wide with pivot x 0.5 and the
    // node's anchors at x 0, a local x of 10 becomes 10 + 100 = 110.
    const qreal anchorX = std::lerp(m_anchorMin.x(), m_anchorMax.x(), m_pivot.x());
    const qreal anchorY = std::lerp(m_anchorMin.y(), m_anchorMax.y(), m_pivot.y());
    setAnchoredPosition({position.x() - frame.width() * (anchorX - parentPivot.x()),
                         position.y() - frame.height() * (anchorY - parentPivot.y())});
    setZ(position.z());
}

void Node::setLocalScale(QPointF scale)
{
    if (scale == m_localScale)
        return;
    m_localScale = scale;
    if (!m_scaleTransform)
        m_scaleTransform = new PivotScale(this);
    m_scaleTransform->update();
    emit rectChanged();
}

QRectF Node::canvasRect() const
{
    const Node* canvas = scene().canvas();
    QRectF rect = mapRectToItem(canvas, QRectF(0, 0, width(), height()));
    // On a canvas 600 high, a rectangle from y = 100 to 150 gets its top at 600 - 150 = 450.
    rect.moveTop(canvas->height() - rect.bottom());
    return rect;
}

void Node::geometryChange(const QRectF& now, const QRectF& before)
{
    // QML placed or sized the node: the layout rectangle takes that over.
    if (!m_placing) {
        const QPointF span = anchorSpan();
        if (now.width() != before.width())
            m_sizeDelta.setX(now.width() - span.x());
        if (now.height() != before.height())
            m_sizeDelta.setY(now.height() - span.y());
        // Once the position is kept, an axis that did not move keeps its stored value, so that a
        // mere resize does not shift it.
        const QPointF found = positionFromGeometry();
        if (!m_keepsPosition || now.x() != before.x())
            m_position.setX(found.x());
        if (!m_keepsPosition || now.y() != before.y())
            m_position.setY(found.y());
    }
    // The kept position belongs to the pivot, so a resize by QML means that the top left has to be
    // worked out again. That waits until the base class has handled this change.
    const bool mustPlace = !m_placing && m_keepsPosition && now.size() != before.size();
    QQuickItem::geometryChange(now, before);
    if (mustPlace)
        place();
    if (m_scaleTransform)
        m_scaleTransform->update();
    emit rectChanged();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // The item is null when the node has left its parent. Nothing is placed then, as a frame of
    // zero size would shrink a stretched node.
    if (change == ItemParentHasChanged && m_keepsPosition && data.item) {
        followParent();
        place();
    }
}

QPointF Node::anchorSpan() const
{
    // The part of the size that the parent gives, 0 where both anchors are equal. In a parent 300
    // wide, anchors at x 0.1 and 0.9 give 240.
    const QSizeF frame = parentItem() ? parentItem()->size() : QSizeF(0, 0);
    return {frame.width() * (m_anchorMax.x() - m_anchorMin.x()), frame.height() * (m_anchorMax.y() - m_anchorMin.y())};
}

QPointF Node::topLeftAt(QPointF anchoredPosition, QSizeF size) const
{
    const QSizeF frame = parentItem() ? parentItem()->size() : QSizeF(0, 0);
    const qreal anchorX = std::lerp(m_anchorMin.x(), m_anchorMax.x(), m_pivot.x());
    const qreal anchorY = std::lerp(m_anchorMin.y(), m_anchorMax.y(), m_pivot.y());
    // In a parent 200 by 100, with anchors and pivot at (0.5, 0.5), a node of 40 by 20 at (10, 5)
    // gets x = 100 + 10 - 20 = 90 and y = 50 - 5 - 10 = 35.
    return {frame.width() * anchorX + anchoredPosition.x() - size.width() * m_pivot.x(),
            frame.height() * (1 - anchorY) - anchoredPosition.y() - size.height() * (1 - m_pivot.y())};
}

QPointF Node::positionFromGeometry() const
{
    const QPointF origin = topLeftAt({}, size());
    // The inverse of topLeftAt(): in its example the origin is (80, 40), so the top left (90, 35)
    // gives back (10, 5).
    return {x() - origin.x(), origin.y() - y()};
}

void Node::followParent()
{
    m_keepsPosition = true;
    // The setters call this each time; without the check, every call would connect the same parent
    // again.
    if (m_followedParent == parentItem())
        return;
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        if (m_followedParent)
            disconnect(m_followedParent, resized, this, &Node::place);
        if (parentItem())
            connect(parentItem(), resized, this, &Node::place);
    }
    m_followedParent = parentItem();
}

void Node::place()
{
    // The writes below come back through geometryChange(), which must not take their half-finished
    // values for QML's.
    const QScopedValueRollback placing(m_placing, true);
    const QPointF span = anchorSpan();
    // Only what differs is written, since a write removes the property's QML binding.
    const auto differs = [](qreal a, qreal b) { return std::abs(a - b) > 1e-9; };
    if (differs(width(), span.x() + m_sizeDelta.x()))
        setWidth(span.x() + m_sizeDelta.x());
    if (differs(height(), span.y() + m_sizeDelta.y()))
        setHeight(span.y() + m_sizeDelta.y());

    // A side that QML derives from the other (a wrapped text's height) may just have changed.
    m_sizeDelta = QPointF(width(), height()) - span;
    const QPointF topLeft = topLeftAt(m_position, size());
    if (differs(x(), topLeft.x()))
        setX(topLeft.x());
    if (differs(y(), topLeft.y()))
        setY(topLeft.y());
}
