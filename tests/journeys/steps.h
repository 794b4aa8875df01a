#pragma once

#include "support/app.h"
#include "support/qr_picture.h"

/// A way in which the answers to one request fail the customer, until the back end restores them.
struct SpoiledAnswer {
    const char* name;
    std::function<void()> spoil;
};
enum class Spoil { ErrorStatus, Dropped, NotJson, Refused };

inline QList<SpoiledAnswer> spoiledAnswers(App& app, const QString& path,
                                           std::initializer_list<Spoil> ways = {Spoil::ErrorStatus, Spoil::Dropped,
                                                                                Spoil::NotJson, Spoil::Refused})
{
    QList<SpoiledAnswer> answers;
    for (const Spoil way : ways) {
        switch (way) {
        case Spoil::ErrorStatus:
            answers.append({"error status", [&app, path] { app.backEnd.fail(path); }});
            break;
        case Spoil::Dropped:
            answers.append({"dropped", [&app, path] { app.backEnd.drop(path); }});
            break;
        case Spoil::NotJson:
            answers.append({"not JSON", [&app, path] { app.backEnd.replace(path, "<html>Bad gateway"); }});
            break;
        case Spoil::Refused:
            answers.append({"refused", [&app, path] { app.backEnd.replace(path, R"({"error":true})"); }});
            break;
        }
    }
    return answers;
}

/// The node of that name inside the thing shown, for a step "thing>name".
inline Node* partOf(App& app, const QString& thing, const QString& name)
{
    QQuickItem* whole = app.find(thing);
    const QList<Node*> parts = whole ? whole->findChildren<Node*>(name) : QList<Node*>();
    return parts.value(0);
}

/// Takes the steps as a customer would and returns the first that could not be taken, which after a fault is no
/// failure. A step is a thing to tap, "thing>name" for a part of it, "field=text" to type, or "<" for Back. A message
/// pop-up with "ОК" (or "OK") is closed on the way.
inline QString takeSteps(App& app, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString target = step.section('=', 0, 0).section('>', 0, 0);
        const QString part = step.section('=', 0, 0).section('>', 1);
        if (step == "<") {
            app.back();
            continue;
        }
        const QString ok = app.sees("OK") ? "OK" : "ОК";
        if (step != ok && app.sees("MessagePopUp") && app.sees(ok))
            app.tap(ok);
        // What has just come may still be sliding into place, and a drag would close a sheet.
        if (!app.shows(target)) {
            if (!app.waitFor([&] { return app.shows(target); }, 8))
                return step;
            app.settle();
        } else if (!app.sees(target)) {
            app.settle();
        }
        if (!app.sees(target)) {
            app.scrollTo(target);
            if (!app.sees(target))
                return step;
        }
        QQuickItem* tapped = part.isEmpty() ? app.find(target) : partOf(app, target, part);
        if (!tapped)
            return step;
        app.tapAt(App::centreOf(tapped));
        if (step.contains('='))
            app.typeText(step.section('=', 1));
    }
    return {};
}

/// Taps a control on the card of that dish.
inline void tapOnCard(App& app, const QString& dish, const QString& control)
{
    app.scrollTo(dish);
    QQuickItem* card = app.find(dish);
    ASSERT_TRUE(card);
    const auto nodes = card->parentItem()->findChildren<Node*>();
    const auto found = std::ranges::find(nodes, control, &Node::objectName);
    ASSERT_NE(found, nodes.end());
    app.tap(*found);
}

/// Steps from the menu that put a dish in the cart and open the order form. A text of the back end's lists its three
/// forms, "ru|kz|en".
inline const QStringList fillCart{"Search", "Маргарита|Маргарита|Margherita", "AddToCart", "<", "CartTab", "Plus"};
inline const QStringList orderForm = fillCart + QStringList{"OrderButton", "Пропустить"};
// The cafe asks about cutlery and the address first.
inline const QStringList cafeOrderForm =
    fillCart + QStringList{"OrderButton", "Продолжить", "Подтвердить", "Пропустить"};

/// Holds the demo's table bill before the camera, for a scan.
inline void holdBillBeforeCamera(App& app)
{
    app.camera.view = qrPicture("{1}{5001}7");
}

/// Leaves two orders to be rated, which the app offers once its menu is in.
inline void offerRating(App& app)
{
    app.backEnd.replace("GetUnratedOrders.php", R"({"orders":[{"orderID":1,"price":990,
        "positiveOptions":["Вкусно","Быстро"],"negativeOptions":["Холодное"]},{"orderID":2,"price":"20"}]})");
    // The demo knows no such orders, and would refuse to take their ratings.
    app.backEnd.replace("RateOrder.php", R"({"error":false,"success":true})");
}
