/*
 * Shows a short credit text on a rounded plate that takes its colours from day or night and its
 * size from the text.
 */
#include "platform/map/map_attribution.h"

#include <QtQuick/private/qquicktext_p.h>

namespace {
constexpr QPointF padding(6, 2);
}

MapAttribution::MapAttribution(QQuickItem* parent) : QQuickRectangle(parent), m_label(new QQuickText(this))
{
    QFont font;
    font.setPixelSize(10);
    m_label->setFont(font);
    m_label->setTextFormat(QQuickText::PlainText);
    m_label->setPosition(padding);
    setRadius(4);
    // Above siblings that keep the default z of 0.
    setZ(1);
    setVisible(false);
}

void MapAttribution::display(const QString& text, bool night)
{
    m_label->setText(text);
    m_label->setColor(night ? QColor(220, 220, 220) : QColor(60, 60, 60));
    setColor(night ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 200));
    // Measured after the text is set: a label of 100 by 12 gives a plate of 112 by 16.
    setSize({m_label->implicitWidth() + 2 * padding.x(), m_label->implicitHeight() + 2 * padding.y()});
    setVisible(!text.isEmpty());
}
