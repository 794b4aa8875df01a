#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <cmath>

/// The contrast ratio of two colours as the eye weighs them, from 1 to 21.
inline double contrast(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

/// How plainly a control is drawn on its sheet.
struct Standing {
    double ratio = 1;
    QColor drawn;
    QColor sheet;
};

/// The pixel across the middle of the control that stands out most from the sheet just left of it. A ring or a box
/// is drawn at its edges only, so the middle pixel alone may be the sheet showing through.
inline Standing standingOf(const QImage& shot, const QQuickItem* control)
{
    const QRectF area = control->mapRectToScene(QRectF({}, control->size()));
    const int y = qRound(area.center().y());
    Standing best{1, {}, shot.pixelColor(qRound(area.left()) - 8, y)};
    for (int x = qRound(area.left()); x < qRound(area.right()); ++x) {
        const QColor drawn = shot.pixelColor(x, y);
        if (const double ratio = contrast(drawn, best.sheet); ratio > best.ratio)
            best = {ratio, drawn, best.sheet};
    }
    return best;
}
