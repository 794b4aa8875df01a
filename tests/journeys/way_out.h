#pragma once

#include "support/app.h"

/// Presses Back until the app offers to quit. Nothing may hold the customer, and the tabs must then be in reach.
inline testing::AssertionResult backGetsOut(App& app)
{
    app.node("PressAgain")->hide();
    for (int presses = 0; presses < 30; ++presses) {
        app.back();
        if (!app.showsScreen("PressAgain"))
            continue;
        app.settle();
        if (app.sees("HomeTab"))
            return testing::AssertionSuccess();
        // An answer may have opened something since, which Back must close too.
        app.node("PressAgain")->hide();
    }
    app.screenshot("stuck");
    return testing::AssertionFailure() << "Stuck at: " << app.texts().join(" | ").toStdString();
}
