#pragma once

#include "demo/requests/call.h"

namespace demo {

// Each family of requests has a source file of its name.
Routes accountRoutes();
Routes addressRoutes();
Routes billRoutes();
Routes cartRoutes();
Routes catalogueRoutes();
Routes orderRoutes();
Routes paymentRoutes();
Routes placeRoutes();
Routes signInRoutes();
Routes storyRoutes();

// Records that appear in the answers of more than one family.
QJsonObject dishRecord(const Call& call, const QJsonObject& dish);
QJsonArray storyBundles(const Call& call);
QJsonArray savedCards(const Customer& customer);

/// The merchant's id at the card provider.
inline const QString merchantId = "pk_tiffin_demo";

/// The outcome of taking money by the card fields of a request.
struct Charge {
    bool isPaid = false;
    bool usedSavedCard = false;
    QString pageUrl; ///< where the customer has yet to confirm, if anywhere
};

/// Charges a saved card, Apple Pay or a new card. `onPaid` runs now or when the customer confirms.
Charge charge(Call& call, double sum, std::function<void()> onPaid);
/// Returns the address of the page on which this payment is made.
QString openPayment(World& world, Payment payment);

} // namespace demo
