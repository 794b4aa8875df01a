#pragma once

/// The phone that the app takes itself to run on.
enum class OperatingSystem { Android, IPhone };

/// As the back end spells it.
inline const char* nameOf(OperatingSystem system)
{
    return system == OperatingSystem::IPhone ? "iOS" : "Android";
}
