#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <ranges>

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

/// For each line of the area, from its top, whether anything on it stands out from the sheet.
inline QList<bool> inkedLines(const QImage& shot, const QRect& area, const QColor& sheet)
{
    QList<bool> lines;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x)
            inked = contrast(shot.pixelColor(x, y), sheet) > 1.5;
        lines.append(inked);
    }
    return lines;
}

/// How many lines at the top and at the bottom of the area have nothing on them.
struct BlankBands {
    qsizetype top = 0;
    qsizetype bottom = 0;
};

inline BlankBands blankBandsOf(const QList<bool>& lines)
{
    return {std::ranges::find(lines, true) - lines.begin(),
            std::ranges::find(lines | std::views::reverse, true) - std::ranges::rbegin(lines)};
}
