#pragma once

#include "demo/requests/call.h"

namespace demo {

/// The caller's cart with everything that the cart screen and the order form show.
QJsonObject cartRecord(const Call& call);

} // namespace demo
