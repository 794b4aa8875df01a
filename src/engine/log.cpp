#include "engine/log.h"

Q_LOGGING_CATEGORY(appLog, "tiffin")
