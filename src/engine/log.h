#pragma once

#include <QLoggingCategory>

/// For what goes wrong outside the app: a bad answer, a missing device. Plain qWarning is for faults of our own, and
/// fails a test. Tokens, codes and card data are never logged.
Q_DECLARE_LOGGING_CATEGORY(appLog)
