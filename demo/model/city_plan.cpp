/*
 * Converts between positions on the globe, a bent street grid and house addresses. A position
 * becomes Web Mercator map coordinates, and mapToPlan removes the bend to reach the plan, where
 * rows are streets and thirds of a block are houses. houseAt reads an address off the plan, and
 * locate goes the other way.
 */
#include "demo/model/city_plan.h"

#include "demo/core/content.h"

#include <QtMath>

namespace demo::city_plan {
namespace {

constexpr int housesPerBlock = 3;
constexpr int housesPerStreet = 99;

/// Bends the grid gently, so that it does not look like squared paper.
QPointF bend(QPointF plan)
{
    return {1.5 * std::sin(plan.y() / 9) + 5 * std::sin(plan.y() / 41 + plan.x() / 67),
            1.2 * std::sin(plan.x() / 11) + 5 * std::sin(plan.x() / 37 - plan.y() / 71)};
}

QPointF planOf(Position position)
{
    // Mercator runs to infinity at the poles, hence the clamp. Latitude 0, longitude 0 gives a
    // share of one half each way, or 65536 blocks.
    const double latitude = qDegreesToRadians(std::clamp(position.latitude, -85.0, 85.0));
    const QPointF share(std::clamp(position.longitude, -180.0, 180.0) / 360 + 0.5,
                        0.5 - std::asinh(std::tan(latitude)) / (2 * M_PI));
    return mapToPlan(share * blocksAroundTheWorld);
}

Position positionOf(QPointF plan)
{
    const QPointF share = planToMap(plan) / blocksAroundTheWorld;
    return {qRadiansToDegrees(std::atan(std::sinh((0.5 - share.y()) * 2 * M_PI))), (share.x() - 0.5) * 360};
}

int wrapped(int value, int period)
{
    // The remainder of a negative number is negative in C++, so the period is added: -1 with
    // period 99 gives 98.
    return (value % period + period) % period;
}

/// The number closest to `near` that leaves this remainder.
double closest(double near, double remainder, double period)
{
    // For near 250, remainder 4.5 and period 99 this is 202.5, as the next candidate, 301.5, is
    // further off.
    return remainder + period * std::round((near - remainder) / period);
}

} // namespace

QPointF planToMap(QPointF plan)
{
    return plan + bend(plan);
}

QPointF mapToPlan(QPointF map)
{
    QPointF plan = map;
    // The bend has no direct inverse, so it is approached step by step. It changes slowly across
    // the plan, so each step cuts the error to less than four tenths; a steeper bend could stop
    // this from converging.
    for (int step = 0; step < 16; ++step)
        plan = map - bend(plan);
    return plan;
}

QStringList streets()
{
    static const QStringList names = content("places").value("streets").toVariant().toStringList();
    return names;
}

QString streetOfRow(int row)
{
    return streets().value(wrapped(row, int(streets().size())));
}

House houseAt(Position position)
{
    const QPointF plan = planOf(position);
    return {streetOfRow(qRound(plan.y())), wrapped(qFloor(plan.x() * housesPerBlock), housesPerStreet) + 1};
}

Position locate(const House& house, Position centre)
{
    const QPointF near = planOf(centre);
    // Half a house back is the middle of the house: number 32 gives 31.5 / 3 = 10.5 blocks, which
    // houseAt turns into 32 again.
    const double column = closest(near.x() * housesPerBlock, house.number - 0.5, housesPerStreet) / housesPerBlock;
    const double row = closest(near.y(), double(streets().indexOf(house.street)), double(streets().size()));
    // Sets the house beside the street line. The shift must stay below 0.5, or houseAt would round
    // to the next street.
    return positionOf({column, row + 0.2});
}

double kilometresBetween(Position a, Position b)
{
    constexpr double kilometresPerDegree = 111.2;
    // Treats the surface as flat, which suits distances within a city. At latitude 60 a tenth of a
    // degree of longitude is about 5.56 km.
    return kilometresPerDegree *
           std::hypot(a.latitude - b.latitude, (a.longitude - b.longitude) * std::cos(qDegreesToRadians(a.latitude)));
}

} // namespace demo::city_plan
