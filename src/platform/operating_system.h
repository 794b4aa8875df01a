#pragma once

#include <QObject>

/// The phone that the app takes itself to run on.
enum class OperatingSystem { Android, IPhone };
