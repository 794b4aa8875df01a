#pragma once

#include "support/app.h"

/// From the phone screen to the code screen.
inline void askForCode(App& app, const QString& number)
{
    app.type("PhoneField", number);
    if (!app.find("Consent")->property("isOn").toBool())
        app.tap("Consent");
    app.tap("Получить код");
    ASSERT_TRUE(app.waitFor([&] { return app.showsScreen("CodeScreen") || app.showsScreen("MessagePopUp"); }));
    app.settle();
}

/// Fills what the registration form requires.
inline void fillRegistrationForm(App& app)
{
    app.type("NameField", "Ольга");
    app.type("MiddleNameField", "Петровна");
    app.tap("BirthdayField");
    app.tap("Year");
    app.screenshot("calendar-years");
    app.tap("1961");
    app.screenshot("calendar");
    app.tap("14");
    app.type("EmailField", "Olga@example.org");
}

/// Fills what the registration form requires, from the phone screen on.
inline void fillRegistration(App& app)
{
    askForCode(app, "9005550011");
    app.typeText(demo::smsCode);
    fillRegistrationForm(app);
}
