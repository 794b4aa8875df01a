#pragma once

#include "platform/operating_system.h"
#include "platform/sensors/location.h"

#include <variant>

/// What the command line asks for.
struct Options {
    QString brand = "bistro";
    QString server;
    QString dataFolder;
    OperatingSystem system = OperatingSystem::Android;
    std::optional<DevicePosition> position;
    QString cameraImage;
    /// Not empty when only this is to be printed.
    QString help;

    /// The options, or one line that names the bad one.
    static std::variant<Options, QString> parse(const QStringList& arguments);
};
