#include "foundation/shell/tab_bar.h"
#include "measurement.h"
#include "support/app.h"

#include <QJsonArray>

namespace {

/// The resident memory that the list of restaurants adds when each of its cards shows the same thumbnail.
double megabytesOfRestaurants(int places)
{
    App app({.token = demo::customerToken});
    app.backEnd.edit("GetAllOrganisations.php", [places](QJsonObject& answer) {
        const QJsonValue place = answer["organisations"].toArray().first();
        QJsonArray all;
        for (int copy = 0; copy < places; ++copy)
            all.append(place);
        answer["organisations"] = all;
    });
    app.start();
    app.grab();
    const double before = residentMegabytes();
    LowerPanelScript::instance()->PressAdress();
    app.settle();
    app.grab();
    return residentMegabytes() - before;
}

const Measurement pictures("pictures", [] {
    // The small list first: memory that the large one frees is seldom given back to the system.
    const double few = megabytesOfRestaurants(10);
    report("restaurants_10_one_thumbnail_mb", few);
    report("restaurants_1000_one_thumbnail_mb", megabytesOfRestaurants(1000));
});

} // namespace
