#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

class QQuickText;

/// The tile service's credit, on a plate that suits the tiles under it rather than the brand.
class MapAttribution : public QQuickRectangle {
public:
    explicit MapAttribution(QQuickItem* parent);

    void display(const QString& text, bool night);

private:
    QQuickText* m_label;
};
