#pragma once

#include "engine/scene/node.h"

/// A node that is drawn in one colour, which components and brand settings may change.
class Graphic : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    using Node::Node;

    QColor color() const { return m_color; }
    void setColor(const QColor& color)
    {
        if (std::exchange(m_color, color) != color)
            emit colorChanged();
    }

signals:
    void colorChanged();

private:
    QColor m_color = Qt::white;
};
