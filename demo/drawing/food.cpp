/*
 * Paints the dishes. drawArt() picks the canvas and background by style: icon and round stay
 * transparent, while the others get a gradient around the art's hue. Plate, glow and pizza then go
 * through paintSubject(), which works from back to front, from the shadow or glow to the garnish.
 * Sizes within a dish are fractions of its radius, so it can be painted at any scale. Placement
 * uses no random numbers, so the same art gives the same picture.
 */
#include "demo/drawing/canvas.h"
#include "demo/drawing/pictures.h"

#include <QtMath>

namespace demo {
namespace {

constexpr int side = 480;
constexpr double goldenAngle = 137.508;

// The y axis points down, so degrees run clockwise from the right: 90 is below the centre. A
// negative distance gives the opposite point.
QPointF around(QPointF centre, double distance, double degrees)
{
    return centre + distance * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}

QRadialGradient rings(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient gradient(centre, radius);
    gradient.setStops(stops);
    return gradient;
}

QColor shadow(int hue, int alpha)
{
    QColor colour = tone(hue, 0.6, 0.2);
    colour.setAlpha(alpha);
    return colour;
}

/// Red discs stand for slices of sausage, which no emoji shows.
void paintTopping(Canvas& canvas, const QString& symbol, QPointF centre, double size, double degrees)
{
    if (symbol == "🔴") {
        canvas.disc(centre, size * 0.46, rings(centre, size * 0.46, {{0.75, QColor(0xD8452F)}, {1, QColor(0xA92C1E)}}));
        // The specks lie 0.08 to 0.30 of the size from the centre, well inside the disc's 0.46.
        for (int speck = 0; speck < 5; ++speck)
            canvas.disc(around(centre, size * (0.08 + 0.055 * speck), degrees + speck * goldenAngle), size * 0.04,
                        QColor(0xF2A285));
    } else {
        canvas.emoji(symbol, centre, size, degrees);
    }
}

void paintPizza(Canvas& canvas, const QStringList& toppings, QPointF centre, double radius)
{
    canvas.disc(centre, radius,
                rings(centre, radius, {{0.84, QColor(0xD98F3E)}, {0.92, QColor(0xF3C178)}, {1, QColor(0xCF8436)}}));
    canvas.disc(centre, radius * 0.86, QColor(0xD9482B));
    // The blobs reach at most 0.67 + 0.17 = 0.84 of the radius and the sauce 0.86, so a line of
    // sauce shows around a wavy edge of cheese.
    for (int blob = 0; blob < 17; ++blob)
        canvas.disc(around(centre, radius * (0.64 + 0.015 * (blob % 3)), blob * 360.0 / 17), radius * 0.17,
                    QColor(0xFFDD85));
    canvas.disc(centre, radius * 0.7, rings(centre, radius * 0.7, {{0, QColor(0xFFEBB0)}, {1, QColor(0xFFDD85)}}));

    // A sunflower spiral spreads things evenly without looking regular.
    const auto spiral = [&](int index, int count, double turn) {
        // The square root gives each piece an equal share of the area: of 17, the first lies at
        // 0.12 of the radius and the last at 0.69.
        return around(centre, radius * 0.7 * std::sqrt((index + 0.5) / count), turn + index * goldenAngle);
    };
    // Thirty spots on a spiral meant for 26 overshoot the cheese disc, out to 0.75 of the radius,
    // and so brown the blobs too.
    for (int spot = 0; spot < 30; ++spot)
        canvas.haze(spiral(spot, 26, 70), QSizeF(0.07, 0.055) * radius, QColor(232, 150, 50, 110));
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(QColor(150, 80, 20, 60), radius / 90));
    // Four lines through the centre make eight slices.
    for (int cut = 0; cut < 4; ++cut)
        painter.drawLine(around(centre, radius * 0.98, cut * 45), around(centre, -radius * 0.98, cut * 45));
    painter.setPen(Qt::NoPen);

    constexpr int pieces = 17;
    // With no toppings the loop does not run, which also keeps the remainder from dividing by
    // zero.
    for (int piece = 0; piece < pieces && !toppings.isEmpty(); ++piece)
        paintTopping(canvas, toppings.value(piece % toppings.size()), spiral(piece, pieces, 0), radius * 0.28,
                     piece * 67);
}

void paintPlate(Canvas& canvas, const Art& art, QPointF centre, double radius)
{
    const QColor rim = tone(art.hue, 0.35, 0.93);
    canvas.disc(centre, radius,
                rings(centre, radius, {{0.6, Qt::white}, {0.77, rim}, {0.8, Qt::white}, {0.96, Qt::white}, {1, rim}}));
    canvas.haze(centre + QPointF(0, radius * 0.42), QSizeF(0.62, 0.24) * radius, shadow(art.hue, 45));
    canvas.emoji(art.emoji.value(0), centre, radius * 1.5);
}

void paintGarnish(Canvas& canvas, const Art& art, QPointF centre, double radius)
{
    const QStringList garnish = art.emoji.mid(1);
    if (garnish.isEmpty())
        return;
    int index = 0;
    // Lower right, upper left and upper right, tilted by 18, 2 and -18 degrees. Two garnishes are
    // used as first, second, first.
    for (const auto& [degrees, size] : {std::pair{38, 0.46}, {222, 0.38}, {322, 0.26}}) {
        const QPointF at = around(centre, radius * 1.1, degrees);
        canvas.haze(at + QPointF(0, radius * size * 0.3), QSizeF(0.5, 0.28) * radius * size, shadow(art.hue, 40));
        canvas.emoji(garnish.value(index++ % garnish.size()), at, radius * size, degrees % 40 - 20);
    }
}

} // namespace

void paintSubject(Canvas& canvas, const Art& art, QPointF centre, double radius)
{
    if (art.style == "glow") {
        canvas.disc(centre, radius, QColor(255, 255, 255, 60));
        canvas.haze(centre, {radius, radius}, QColor(255, 255, 255, 150));
        canvas.haze(centre + QPointF(0, radius * 0.68), QSizeF(0.56, 0.13) * radius, shadow(art.hue, 70));
        canvas.emoji(art.emoji.value(0), centre, radius * 1.46);
    } else {
        canvas.haze(centre + QPointF(0.04, 0.12) * radius, QSizeF(1.18, 1.18) * radius, shadow(art.hue, 90));
        // A pizza's emoji are its toppings, so it returns before the garnish.
        if (art.style == "pizza")
            return paintPizza(canvas, art.emoji, centre, radius * 1.06);
        paintPlate(canvas, art, centre, radius);
    }
    paintGarnish(canvas, art, centre, radius);
}

QImage drawArt(const Art& art)
{
    if (art.style == "icon") {
        Canvas icon(160, 160);
        paintTopping(icon, art.emoji.value(0), {80, 80}, 136, 0);
        return icon.finish();
    }

    const QPointF centre(side / 2, side / 2);
    Canvas canvas(side, side);
    if (art.style == "round") {
        paintPizza(canvas, art.emoji, centre, side * 0.49);
        return canvas.finish();
    }
    // Checked before painting; an unknown style gives a null image.
    if (!QStringList{"plate", "glow", "pizza", "closeup"}.contains(art.style))
        return {};

    canvas.fillGradient(tone(art.hue + 10, 0.75, 0.93), tone(art.hue - 6, 0.6, 0.8));
    if (art.style == "closeup") {
        // What goes into the dish, laid out in a ring.
        constexpr int pieces = 6;
        canvas.disc(centre, side * 0.42, QColor(255, 255, 255, 110));
        // Starts from the second emoji: a list of three is laid out as 1, 2, 0, 1, 2, 0. The list
        // must not be empty, which Art::fromFileName() ensures.
        for (int piece = 0; piece < pieces; ++piece)
            paintTopping(canvas, art.emoji.value((piece + 1) % art.emoji.size()),
                         around(centre, side * 0.28, piece * 60), 92, piece * 9 - 20);
        paintTopping(canvas, art.emoji.value(0), centre, 150, 0);
    } else {
        paintSubject(canvas, art, centre, side * 0.36);
    }
    return canvas.finish();
}

} // namespace demo
