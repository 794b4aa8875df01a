#pragma once

#include "support/app.h"

/// Takes the steps as a customer would and returns the first that could not be taken, which after a fault is no
/// failure. A step is a thing to tap, "field=text" to type, or "<" for Back. A message pop-up with "ОК" is closed
/// on the way.
inline QString takeSteps(App& app, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString target = step.section('=', 0, 0);
        if (step == "<") {
            app.back();
            continue;
        }
        if (step != "ОК" && app.sees("MessagePopUp") && app.sees("ОК"))
            app.tap("ОК");
        if (!app.shows(target)) {
            if (!app.waitFor([&] { return app.shows(target); }, 8))
                return step;
            // What has just come may still be sliding into place, and a drag would close a sheet.
            app.settle();
        }
        if (!app.sees(target)) {
            app.scrollTo(target);
            if (!app.sees(target))
                return step;
        }
        app.tapAt(App::centreOf(app.find(target)));
        if (step.contains('='))
            app.typeText(step.section('=', 1));
    }
    return {};
}
