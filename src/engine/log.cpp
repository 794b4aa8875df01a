#include "engine/log.h"

// What only a developer needs is logged at the debug level, which a plain start leaves off.
Q_LOGGING_CATEGORY(appLog, "tiffin", QtInfoMsg)
