#pragma once

#include "checkout/payment/new_card_form.h"
#include "platform/web/web_view.h"
#include "support/app.h"
#include "support/waiting.h"

inline const QString goodCard = "4242424242424242";
inline const QString declinedCard = "4000000000000002";

/// Types a card into the form without sending it.
inline void fillCard(App& app, const QString& number, const QString& date = "0939")
{
    app.type("CardNumberField", number);
    app.type("CardDateField", date);
    app.type("CardCodeField", "737");
}

/// Fills in the new-card form and waits for the provider's answer.
inline void enterCard(App& app, const QString& number, const QString& date = "0939")
{
    fillCard(app, number, date);
    app.tap("CardNext");
    EXPECT_TRUE(waitUntil([] { return !CardCreationScript::instance()->waiting; }));
    app.settle();
}

/// Taps the element of that id on the page inside a node, then waits for what the page does about it.
inline void tapOnPage(App& app, const QString& nodeName, const QString& id, const std::function<bool()>& outcome)
{
    ASSERT_TRUE(app.showsScreen(nodeName));
    auto* view = app.find(nodeName)->findChild<WebView*>();
    QVariantList centre;
    view->runScript("{ const r = document.getElementById('" + id +
                        "').getBoundingClientRect();"
                        "[r.x + r.width / 2, r.y + r.height / 2] }",
                    view, [&](const QVariant& result) { centre = result.toList(); });
    app.settle();
    ASSERT_EQ(centre.size(), 2);
    app.tapAt(view->mapToScene({centre[0].toDouble(), centre[1].toDouble()}));
    ASSERT_TRUE(waitUntil(outcome));
    app.settle();
}

/// Taps a button that ends the page.
inline void finishPage(App& app, const QString& nodeName, const QString& id)
{
    tapOnPage(app, nodeName, id, [&] { return !app.showsScreen(nodeName); });
}
