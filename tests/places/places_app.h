#pragma once

#include "places/choice/delivery_choice.h"
#include "support/app.h"

/// The demo's customer in an app that opens on the menu.
inline Launch customerOf(const QString& brand)
{
    return {.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)};
}

/// The last request for that path; an empty one when there was none.
inline demo::Request lastRequest(const App& app, const QString& path)
{
    const QList<demo::Request> sent = app.backEnd.requests(path);
    return sent.value(sent.size() - 1);
}

/// Opens the delivery sheet from the menu and goes past the city and brand steps, where there are any.
inline void openDeliveryList(App& app, const QString& tab)
{
    app.tap("DeliveryHeader");
    app.tap(tab);
    if (app.shows("BrandTile"))
        app.tapAt({100, 560});
}
