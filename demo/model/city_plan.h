#pragma once

#include <QPointF>
#include <QStringList>

/// The made-up street grid that covers the globe. Tiles and addresses both come from it, so they agree.
///
/// Plan coordinates count blocks: streets run along whole numbers. Map coordinates are Web Mercator, also in blocks.
namespace demo::city_plan {

struct Position {
    double latitude = 0;
    double longitude = 0;
};

struct House {
    QString street;
    int number = 1;
};

constexpr double blocksAroundTheWorld = 1 << 17;

QPointF planToMap(QPointF plan);
QPointF mapToPlan(QPointF map);

QStringList streets();
QString streetOfRow(int row);

House houseAt(Position position);
/// Names and numbers repeat across the grid: this is the house of that address closest to `centre`.
Position locate(const House& house, Position centre);
double kilometresBetween(Position a, Position b);

} // namespace demo::city_plan
