#pragma once

#include "places/choice/delivery_choice.h"
#include "support/app.h"

#include <QJsonArray>

/// The demo's customer in an app that opens on the menu.
inline Launch customerOf(const QString& brand)
{
    return {.brand = brand, .token = demo::customerToken, .editBrand = withSetting("hasHomeScreen", false)};
}

/// The same, giving up on a silent server soon, so that a late answer can be lost.
inline Launch impatientCustomerOf(const QString& brand)
{
    Launch launch = customerOf(brand);
    launch.answerTimeLimit = testTimeLimit;
    return launch;
}

/// A way in which the answer to a change is lost, and whether the back end carried the change out before.
struct LostAnswer {
    const char* name;
    void (*lose)(demo::BackEnd& backEnd, const QString& path);
    bool isCarriedOut;
};
inline const LostAnswer lostAnswers[] = {
    {"dropped", [](demo::BackEnd& backEnd, const QString& path) { backEnd.drop(path); }, true},
    {"timed out", [](demo::BackEnd& backEnd, const QString& path) { backEnd.answerLate(path); }, true},
    {"server failed", [](demo::BackEnd& backEnd, const QString& path) { backEnd.fail(path, 502); }, false},
    {"not JSON", [](demo::BackEnd& backEnd, const QString& path) { backEnd.replace(path, "<html>Bad gateway"); },
     false},
};

/// A phone with markup and words in it, whose digits stitched together would make a number that nobody wrote.
inline const QString oddPhone = "<color=#E53935>+7 900</color> 555, доб. 12";

/// The answer with that phone for every place of the list.
inline QJsonObject withPhones(QJsonObject answer, const QString& list, const QString& phone)
{
    QJsonArray places = answer[list].toArray();
    for (QJsonValueRef place : places) {
        QJsonObject changed = place.toObject();
        changed["phone"] = phone;
        place = changed;
    }
    answer[list] = places;
    return answer;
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
