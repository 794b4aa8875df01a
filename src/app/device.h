#pragma once

#include "platform/media/camera.h"
#include "platform/media/video_player.h"
#include "platform/operating_system.h"
#include "platform/sensors/location.h"
#include "platform/storage/protected_storage.h"
#include "platform/system/android_plugins.h"
#include "platform/system/keyboard.h"
#include "platform/system/opener.h"
#include "platform/system/push_client.h"
#include "platform/system/share_sheet.h"

#include <chrono>

/// The facilities that differ between a desktop, a phone and a test. Components reach each with `service<T>()`.
struct Device {
    OperatingSystem system;
    QString dataFolder;
    ProtectedStorage& protectedStorage;
    Opener& opener;
    PushClient& push;
    AndroidPlugins& androidPlugins;
    ShareSheet& shareSheet;
    Keyboard& keyboard;
    VideoPlayers& videoPlayers;
    Camera& camera;
    Location& location;
    /// How long the server may be silent before a request fails.
    std::chrono::milliseconds answerTimeLimit = std::chrono::seconds(30);
};
