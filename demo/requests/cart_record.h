#pragma once

#include "demo/requests/call.h"

namespace demo {

/// The caller's cart with everything that the cart screen and the order form show.
QJsonObject cartRecord(const Call& call);

/// What a line's portion is called in the caller's language, as the kitchen knows it: a size by its own name and
/// weight, whatever the app sent with it.
QString lineMass(const Call& call, const CartLine& line);

/// The lines of a placed order: its dishes, then what came with them free or was added (gifts, sauces).
QJsonArray orderLines(const Call& call, const Order& order);

} // namespace demo
