#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSet>

class Node;

/// Holds a screen's template in its place in the scene and makes the screen at its first use, then keeps it.
///
///     OnDemand { id: orders; OrdersScreen { orderPanel: details } }
///
/// Its first use is whatever needs it: a scene reference wired to the holder (`orderPanel: details`) when the
/// component follows it, `instance()` or `findInScene` of a type that the template makes, or `orders.made()` in QML.
/// The screen is made under the holder's parent, right after it, so that it stacks where it is declared. With
/// `whenIdle` it is made in a spare moment after start as well, for a screen whose first opening would stall a frame.
class OnDemand : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* screen MEMBER m_template)
    Q_PROPERTY(bool whenIdle MEMBER whenIdle)
    Q_PROPERTY(QQmlListProperty<OnDemand> alongWith READ list_alongWith)
    Q_CLASSINFO("DefaultProperty", "screen")
public:
    explicit OnDemand(QQuickItem* parent = nullptr);
    ~OnDemand() override;

    bool whenIdle = false;
    /// Screens that are made right after this one, for those that follow what it does from the moment it exists.
    QList<OnDemand*> alongWith;
    QQmlListProperty<OnDemand> list_alongWith() { return {this, &alongWith}; }

    /// The screen, made now if it was not. Null, with a warning, when it cannot be made.
    Q_INVOKABLE Node* made();
    /// Null while the screen has not been made.
    Node* ifMade() const { return m_made; }
    bool isMaking() const { return m_making; }
    /// Whether the template makes an object of this class (or of one derived from it), judged without making it.
    bool mayMake(const QMetaObject* type);
    /// The `name` that the screen's root will have, judged without making it; empty when it has none.
    QString screenName();
    /// Where it is declared, for messages.
    QString declaredAt() const;

protected:
    void componentComplete() override;

private:
    friend class Scene;

    QPointer<QQmlComponent> m_template;
    QPointer<Node> m_made;
    std::optional<QSet<const QMetaObject*>> m_classes;
    std::optional<QString> m_name;
    bool m_making = false;
    bool m_failed = false;
};
