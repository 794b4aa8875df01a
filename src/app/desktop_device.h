#pragma once

#include "app/device.h"
#include "app/options.h"
#include "platform/storage/keychain_storage.h"

/// The machine that the app runs on, with the stand-ins that the command line asks for.
class DesktopDevice {
public:
    /// What must be set before the application object is made.
    static void prepareProcess();

    DesktopDevice(const Options& options, const QString& brandName, const QString& dataFolder);
    Device device();

private:
    OperatingSystem m_system;
    QString m_dataFolder;
    KeychainStorage m_keychain;
    DesktopOpener m_opener;
    DesktopPushClient m_push;
    DesktopAndroidPlugins m_plugins{m_opener};
    DesktopShareSheet m_shareSheet;
    DesktopKeyboard m_keyboard;
    DesktopVideoPlayers m_videoPlayers;
    std::unique_ptr<Camera> m_camera;
    std::unique_ptr<Location> m_location;
};
