/*
 * Draws one square map tile of a generated city. Tiles share no drawing state: dice() turns plan
 * coordinates into fixed pseudo-random numbers, so adjoining tiles agree on the parks, buildings
 * and streets they share. TilePainter's constructor works out which blocks the tile touches, and
 * paint() lays the layers over each other. Apart from the rivers, the layers walk those blocks
 * with eachSquare(), and plan positions become pixels through pixel().
 */
#include "demo/drawing/canvas.h"
#include "demo/drawing/pictures.h"
#include "demo/model/city_plan.h"

#include <QtMath>

namespace demo {
namespace {

constexpr int tileSide = 256;
constexpr int deepestZoom = 20;
constexpr int riverSpacing = 64;
/// Parks come in three sizes: the side in blocks (a power of two), and the percentage of such squares that are green.
constexpr std::pair<int, unsigned> parkSizes[] = {{8, 3}, {2, 8}, {1, 4}};

struct Palette {
    QColor land, district, building, park, tree, water, casing, street, avenue, label;
};

const Palette day{0xF3F0E9, 0xEBE6DC, 0xDDD6CA, 0xCBE6BC, 0xB5D9A3, 0xA8D4F0, 0xDCD5C8, 0xFFFFFF, 0xFDE3A2, 0x7A7468};
const Palette night{0x1D212A, 0x222732, 0x2C323F, 0x1E3A2F, 0x274A3B, 0x16324D, 0x171A21, 0x3B4353, 0x675C45, 0xAAB2C2};

/// The same number for the same block, on whichever tile it is drawn.
unsigned dice(int column, int row, int salt)
{
    // Unsigned arithmetic wraps, so negative coordinates work too. The salt separates different
    // decisions about the same block, and the result is 0 to 99.
    unsigned value = unsigned(column) * 0x9E3779B1U ^ unsigned(row) * 0x85EBCA77U ^ unsigned(salt) * 0xC2B2AE3DU;
    value = (value ^ value >> 15) * 0x2C1B3C6DU;
    return (value ^ value >> 13) % 100;
}

bool isPark(int column, int row)
{
    return std::ranges::any_of(parkSizes, [&](const auto& size) {
        const auto [side, percent] = size;
        // The mask rounds down to a multiple of the side, also below zero: with a side of 8, 13
        // becomes 8 and -3 becomes -8. The salt is the side, as in paintAreas(), so that both
        // agree on what is green.
        return dice(column & -side, row & -side, side) < percent;
    });
}

/// The row along which a river runs at this column.
double riverRow(int baseRow, double column)
{
    // The swing is at most 7 + 2 = 9 rows, so rivers 64 rows apart never meet.
    return baseRow + 7 * std::sin(column / 9 + baseRow) + 2 * std::sin(column / 3.7);
}

/// Paints the part of the city plan that one tile shows, leaving out what is too small to see.
class TilePainter {
public:
    TilePainter(const Palette& palette, int zoom, int x, int y)
        : m_palette(palette), m_scale(tileSide * std::ldexp(1, zoom) / city_plan::blocksAroundTheWorld),
          m_origin(x * double(tileSide), y * double(tileSide))
    {
        QPolygonF outline;
        // Five by five points, 64 pixels apart, because straight lines of the plan are curves on
        // the map and the corners alone could miss blocks.
        for (int across = 0; across <= 4; ++across) {
            for (int down = 0; down <= 4; ++down)
                outline << city_plan::mapToPlan((m_origin + QPointF(across, down) * tileSide / 4) / m_scale);
        }
        // One more block on each side catches what reaches in from outside.
        m_blocks = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    }

    QImage paint()
    {
        m_canvas.painter().fillRect(0, 0, tileSide, tileSide, m_palette.land);
        if (!shows(16, 6))
            return m_canvas.finish();
        paintAreas(8, 35, m_palette.district);
        for (const auto& [side, percent] : parkSizes)
            paintAreas(side, percent, m_palette.park);
        paintLots();
        paintRoads(1, 0.075, m_palette.street);
        // The order matters: the smallest streets go under the rivers, while the wider roads are
        // painted after them and so cross like bridges.
        paintRivers();
        paintRoads(4, 0.12, m_palette.street);
        paintRoads(16, 0.17, m_palette.avenue);
        paintStreetNames();
        return m_canvas.finish();
    }

private:
    bool shows(double blocks, double leastPixels) const { return blocks * m_scale >= leastPixels; }
    QPointF pixel(double column, double row) const { return city_plan::planToMap({column, row}) * m_scale - m_origin; }

    /// Calls `visit` with the corner of every square of `step` blocks that touches the tile.
    void eachSquare(int step, const std::function<void(int column, int row)>& visit) const
    {
        // Floors rather than truncates, so corners are multiples of the step on every tile: from
        // -5 with a step of 4 it starts at -8, where truncation would give -4.
        for (int row = qFloor(double(m_blocks.top()) / step) * step; row <= m_blocks.bottom(); row += step) {
            for (int column = qFloor(double(m_blocks.left()) / step) * step; column <= m_blocks.right(); column += step)
                visit(column, row);
        }
    }

    /// A straight line of the plan, which is a curve on the map.
    QPolygonF curve(QPointF from, QPointF to) const
    {
        // One piece per block of length, and at least one, since the side of a building rounds to
        // 0.
        const int pieces = std::max(1, qRound((to - from).manhattanLength()));
        QPolygonF points;
        for (int piece = 0; piece <= pieces; ++piece) {
            const QPointF at = from + (to - from) * piece / pieces;
            points << pixel(at.x(), at.y());
        }
        return points;
    }

    void fill(const QRectF& area, const QColor& colour)
    {
        m_canvas.painter().setBrush(colour);
        m_canvas.painter().drawPolygon(
            curve(area.topLeft(), area.topRight()) + curve(area.topRight(), area.bottomRight()) +
            curve(area.bottomRight(), area.bottomLeft()) + curve(area.bottomLeft(), area.topLeft()));
    }

    void stroke(const QList<QPolygonF>& lines, double width, const QColor& colour)
    {
        QPainter& painter = m_canvas.painter();
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& line : lines)
            painter.drawPolyline(line);
        // fill() and the discs rely on there being no pen.
        painter.setPen(Qt::NoPen);
    }

    void paintAreas(int step, unsigned percent, const QColor& colour)
    {
        if (!shows(step, 6))
            return;
        eachSquare(step, [&](int column, int row) {
            if (dice(column, row, step) < percent)
                fill(QRectF(column, row, step, step), colour);
        });
    }

    /// Buildings around a yard, or trees in a park.
    void paintLots()
    {
        if (!shows(1, 60))
            return;
        eachSquare(1, [&](int column, int row) {
            for (int lot = 0; lot < 9; ++lot) {
                const unsigned chance = dice(column, row, 20 + lot);
                // Lots start at 0.12, 0.385 and 0.65 in both directions, and the widest, 0.23,
                // ends at 0.88, which keeps the streets free. Lot 4 is the middle one.
                const QPointF corner(column + 0.12 + lot % 3 * 0.265, row + 0.12 + lot / 3 * 0.265);
                if (lot == 4 || chance < 12 || isPark(column, row))
                    m_canvas.disc(pixel(corner.x() + 0.05 + chance % 7 * 0.02, corner.y() + 0.05 + chance % 6 * 0.025),
                                  (0.03 + chance % 3 * 0.012) * m_scale, m_palette.tree);
                else
                    fill(QRectF(corner, QSizeF(0.14 + chance % 4 * 0.03, 0.23 - chance % 5 * 0.025)),
                         m_palette.building);
            }
        });
    }

    void paintRoads(int step, double widthInBlocks, const QColor& colour)
    {
        if (!shows(step, 10))
            return;
        QList<QPolygonF> roads;
        eachSquare(step, [&](int column, int row) {
            roads << curve(QPoint(column, row), QPoint(column + step, row));
            // Some cross streets are missing, which makes blocks of different lengths.
            if (step == 16 || dice(column, row, 40 + step) >= 22)
                roads << curve(QPoint(column, row), QPoint(column, row + step));
        });
        // Zoomed out, roads are wider than to scale: at 1 pixel per block an avenue gets 0.8
        // instead of 0.17, while at 100 it has its true 17.
        const double width = std::max(widthInBlocks * m_scale, std::min(step * m_scale / 20, widthInBlocks * 24));
        // All casings go first, so that none cuts across a road at a crossing.
        stroke(roads, width + std::min(width / 2, 2.0), m_palette.casing);
        stroke(roads, width, colour);
    }

    void paintRivers()
    {
        QList<QPolygonF> rivers;
        for (int base = (m_blocks.top() / riverSpacing) * riverSpacing; base <= m_blocks.bottom() + riverSpacing;
             base += riverSpacing) {
            QPolygonF course;
            for (double column = m_blocks.left() - 1; column <= m_blocks.right() + 2; column += 0.25)
                course << pixel(column, riverRow(base, column));
            rivers << course;
        }
        stroke(rivers, 1.5 * m_scale, m_palette.park);
        // Below about 2.7 pixels per block, the water's minimum of 4 pixels covers the bank.
        stroke(rivers, std::max(0.95 * m_scale, 4.0), m_palette.water);
    }

    void paintStreetNames()
    {
        if (!shows(1, 120))
            return;
        QPainter& painter = m_canvas.painter();
        painter.setFont(interFont(11, QFont::Medium));
        painter.setPen(m_palette.label);
        eachSquare(1, [&](int column, int row) {
            // The river nearest to the row: for row 40, 40 / 64 rounds to 1, hence 64. Names
            // closer than 1.5 rows to its course are left out.
            const int river = qRound(double(row) / riverSpacing) * riverSpacing;
            if ((column + row) % 2 != 0 || std::abs(riverRow(river, column + 0.5) - row) < 1.5)
                return;
            const QLineF street(pixel(column, row), pixel(column + 1, row));
            painter.save();
            painter.translate(street.center());
            // QLineF counts angles anticlockwise and QPainter clockwise.
            painter.rotate(-street.angle());
            painter.drawText(QRectF(-100, -10, 200, 20), Qt::AlignCenter, city_plan::streetOfRow(row));
            painter.restore();
        });
    }

    const Palette& m_palette;
    const double m_scale; ///< pixels per block
    const QPointF m_origin;
    QRect m_blocks;
    Canvas m_canvas{tileSide, tileSide};
};

} // namespace

QImage drawMapTile(bool isNight, int zoom, int x, int y)
{
    // The zoom is checked first, which keeps the shift in range; at zoom 2, x and y run from 0 to
    // 3.
    if (zoom < 0 || zoom > deepestZoom || std::min(x, y) < 0 || std::max(x, y) >= 1 << zoom)
        return {};
    return TilePainter(isNight ? night : day, zoom, x, y).paint();
}

} // namespace demo
