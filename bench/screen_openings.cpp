#include "measurement.h"
#include "places/address/address_picker.h"
#include "places/reservation/reservation_window.h"
#include "support/app.h"

namespace {

/// The processor time of opening a screen and drawing it once, then of opening it again after it was closed. The
/// first opening makes the screen; the second finds it made.
void reportOpenings(App& app, const char* name, const std::function<void()>& open, const std::function<void()>& close)
{
    double openings[2] = {};
    for (double& opening : openings) {
        opening = millisecondsOf([&] {
            open();
            app.grab();
        });
        close();
        app.settle();
    }
    report({{std::string(name) + "_first_ms", openings[0]}, {std::string(name) + "_second_ms", openings[1]}});
}

const Measurement openings("open", [] {
    {
        App app({.token = demo::customerToken});
        app.start();
        // The same frames of settling go into every figure, so that first and second differ by the making alone.
        const auto tap = [&app](const char* what) { return [&app, what] { app.tap(what); }; };
        const auto back = [&app] { app.back(); };
        reportOpenings(app, "dish", tap("Маргарита"), back);
        reportOpenings(app, "dish_other", tap("Пепперони"), back);
        app.tap("Маргарита");
        app.tap("Добавить за");
        app.tap("Back");
        reportOpenings(app, "cart", tap("CartTab"), [&app] { app.tap("HomeTab"); });
        app.tap("CartTab");
        // Over the least sum for an order.
        app.tap("Plus");
        reportOpenings(
            app, "order_form",
            [&app] {
                app.tap("OrderButton");
                // The cart may first remind of a gift.
                if (app.sees("Пропустить"))
                    app.tap("Пропустить");
            },
            back);
        app.tap("HomeTab");
        reportOpenings(
            app, "address_map",
            [&app] {
                GetUserLocation::instance()->Open({}, [](int) {});
                app.settle();
            },
            back);
        reportOpenings(
            app, "booking",
            [&app] {
                ReservationWindow::instance()->Open();
                app.settle();
            },
            back);
    }
    {
        App app;
        app.start();
        reportOpenings(
            app, "profile", [&app] { app.tap("ProfileTab"); }, [&app] { app.tap("HomeTab"); });
        app.tap("ProfileTab");
        // Sign-in closes to the menu, and is opened again from the profile.
        reportOpenings(
            app, "sign_in", [&app] { app.tap("Войти"); },
            [&app] {
                app.tap("Close");
                app.tap("ProfileTab");
            });
    }
});

} // namespace
