#pragma once

#include <QQuickItem>
#include <QVector3D>

class Component;

/// A scene object: an item that carries components and has an active flag and a layout rectangle.
///
/// The rectangle is in canvas units with y up. Anchors and pivot start at the top left, where a node behaves like any
/// item: `anchoredPosition` is (x, -y), `sizeDelta` is its size, and ordinary QML anchors and positioners work. Once
/// its anchors or its anchored position have been set, the node keeps that position as sizes change.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ objectName WRITE setName)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool blocksPointer MEMBER blocksPointer)
    Q_PROPERTY(bool nativeInput MEMBER nativeInput)
    Q_PROPERTY(qreal hitMargin MEMBER hitMargin)
    Q_PROPERTY(QPointF anchorMin READ anchorMin WRITE setAnchorMin)
    Q_PROPERTY(QPointF anchorMax READ anchorMax WRITE setAnchorMax)
    Q_PROPERTY(QPointF pivot READ pivot WRITE setPivot)
    Q_PROPERTY(QPointF anchoredPosition READ anchoredPosition WRITE setAnchoredPosition NOTIFY rectChanged)
    Q_PROPERTY(QPointF sizeDelta READ sizeDelta WRITE setSizeDelta NOTIFY rectChanged)
    Q_PROPERTY(QPointF localScale READ localScale WRITE setLocalScale NOTIFY rectChanged)
public:
    explicit Node(QQuickItem* parent = nullptr);

    QString tag;
    /// Stops the pointer even without a handler, as a screen's background must.
    bool blocksPointer = false;
    /// Gestures that start here go to the items inside (a map, a web view) as Qt's own events.
    bool nativeInput = false;
    /// How far beyond its edges the node can be hit.
    qreal hitMargin = 0;

    void setName(const QString& name) { setObjectName(name); }

    bool isActive() const { return m_active; }
    /// Shows or hides the node and runs the hooks of every component below it. `visible` alone runs none.
    void setActive(bool active);
    /// Whether this node and all nodes above it are active.
    bool isShown() const;
    Q_INVOKABLE void show() { setActive(true); }
    Q_INVOKABLE void hide() { setActive(false); }
    /// Leaves the parent at once; the node is freed after the frame.
    void destroy();
    void destroyChildNodes();

    Node* parentNode() const { return nearest(parentItem()); }
    /// The item itself when it is a node, else the first node above it.
    static Node* nearest(QQuickItem* item);
    /// The direct children that are nodes, back to front.
    QList<Node*> childNodes() const;
    /// Null when there is no such child.
    Node* childNode(qsizetype index) const { return childNodes().value(index); }
    int siblingIndex() const;
    void setSiblingIndex(qsizetype index);
    /// Becomes the last child of `parent`, keeping the layout rectangle's values.
    void moveUnder(QQuickItem* parent);

    const QList<Component*>& components() const { return m_components; }
    /// The node itself or its first component of that type; null when there is none.
    template <class T>
    T* component();
    template <class T>
    T* componentInChildren()
    {
        return firstBelow<T>(this);
    }
    template <class T>
    T* componentInParents();

    QPointF anchorMin() const { return m_anchorMin; }
    QPointF anchorMax() const { return m_anchorMax; }
    QPointF pivot() const { return m_pivot; }
    QPointF anchoredPosition() const { return m_position; }
    QPointF sizeDelta() const { return m_sizeDelta; }
    QPointF localScale() const { return m_localScale; }
    void setAnchorMin(QPointF anchor);
    void setAnchorMax(QPointF anchor);
    void setPivot(QPointF pivot);
    void setAnchoredPosition(QPointF position);
    void setAnchoredX(qreal x) { setAnchoredPosition({x, m_position.y()}); }
    void setAnchoredY(qreal y) { setAnchoredPosition({m_position.x(), y}); }
    void setSizeDelta(QPointF size);
    /// Puts the pivot at (x, y) from the parent's pivot, y up, by way of the anchored position. The canvas is flat, so
    /// z is the item's z: it sets the node before or behind its siblings.
    void setLocalPosition(QVector3D position);
    /// Scales around the pivot.
    void setLocalScale(QPointF scale);
    /// The node's bounds on the canvas, y up: `top()` of the result is the lower edge.
    QRectF canvasRect() const;

signals:
    void activeChanged();
    void rectChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Scene;
    friend class Component;
    class PivotScale;

    template <class T>
    static T* firstBelow(QQuickItem* item);
    QPointF anchorSpan() const;
    QPointF topLeftAt(QPointF anchoredPosition, QSizeF size) const;
    QPointF positionFromGeometry() const;
    void followParent();
    void place();

    QList<Component*> m_components;
    QPointF m_anchorMin{0, 1};
    QPointF m_anchorMax{0, 1};
    QPointF m_pivot{0, 1};
    QPointF m_position;
    QPointF m_sizeDelta;
    QPointF m_localScale{1, 1};
    PivotScale* m_scaleTransform = nullptr;
    QPointer<QQuickItem> m_followedParent;
    bool m_active = true;
    bool m_destroyed = false;
    bool m_keepsPosition = false;
    bool m_placing = false;
};

template <class T>
T* Node::component()
{
    if (auto* self = dynamic_cast<T*>(this))
        return self;
    // Depends on T, so that Component need only be complete where this is used.
    for (std::conditional_t<true, Component*, T> candidate : std::as_const(m_components))
        if (auto* found = dynamic_cast<T*>(candidate))
            return found;
    return nullptr;
}

template <class T>
T* Node::componentInParents()
{
    for (Node* node = this; node; node = node->parentNode())
        if (T* found = node->component<T>())
            return found;
    return nullptr;
}

template <class T>
T* Node::firstBelow(QQuickItem* item)
{
    if (auto* node = qobject_cast<Node*>(item))
        if (T* found = node->component<T>())
            return found;
    for (QQuickItem* child : item->childItems())
        if (T* found = firstBelow<T>(child))
            return found;
    return nullptr;
}
