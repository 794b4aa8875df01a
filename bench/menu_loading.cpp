#include "catalogue/hub/menu_hub.h"
#include "measurement.h"
#include "support/app.h"

#include <QJsonDocument>

namespace {

/// The text of a generated menu, as the hub receives it.
QByteArray menuText(int dishes, int categories)
{
    App app({.dishes = dishes, .categories = categories});
    app.start();
    QByteArray text;
    MainMenuScript* hub = MainMenuScript::instance();
    QObject::connect(hub, &MainMenuScript::OnLoadMenuFromJson, hub, [&](const QByteArray& json) { text = json; });
    hub->OpenCatalog();
    app.settle();
    return text;
}

/// Freeing the result is not part of loading it.
template <class Read>
double timeToRead(Read read)
{
    std::invoke_result_t<Read> kept;
    return millisecondsOf([&] { kept = read(); });
}

const Measurement loading("load", [] {
    const QByteArray large = menuText(5000, 50);
    const QByteArray small = menuText(500, 5);
    std::vector<double> parses, largeLoads, smallLoads;
    for (int round = 0; round < 15; ++round) {
        parses.push_back(timeToRead([&] { return QJsonDocument::fromJson(large); }));
        largeLoads.push_back(timeToRead([&] { return CatalogueIndex::read(large); }));
        smallLoads.push_back(timeToRead([&] { return CatalogueIndex::read(small); }));
    }
    report("load_vs_parse", median(largeLoads) / median(parses));
    report("load_5000_vs_500", median(largeLoads) / median(smallLoads));
});

} // namespace
