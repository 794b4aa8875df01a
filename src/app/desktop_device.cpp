#include "app/desktop_device.h"

#include "platform/sensors/desktop_location.h"
#include "platform/system/memory.h"
#include "platform/web/web_setup.h"

#include <csignal>

void DesktopDevice::prepareProcess()
{
    // A write past the file-size limit then fails as one on a full disk does, and the app goes on without the file.
    std::signal(SIGXFSZ, SIG_IGN);
    shareAllocatorPools();
    // The threaded loop would drive animations by itself, in place of the scene's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The app's screens are mostly see-through layers over one another, so a depth buffer saves little drawing; it
    // would have each way of drawing linked twice, for opaque things and for the rest.
    qputenv("QSG_NO_DEPTH_BUFFER", "1");
    prepareForWebViews();
}

DesktopDevice::DesktopDevice(const Options& options, const QString& brandName, const QString& dataFolder)
    : m_system(options.system), m_dataFolder(dataFolder), m_keychain(brandName, dataFolder)
{
    if (options.cameraImage.isEmpty())
        m_camera = std::make_unique<DesktopCamera>();
    else
        m_camera = std::make_unique<PictureCamera>(options.cameraImage);
    if (options.position)
        m_location = std::make_unique<FixedLocation>(*options.position);
    else
        m_location = std::make_unique<DesktopLocation>();
}

Device DesktopDevice::device()
{
    return {m_system,     m_dataFolder, m_keychain,     m_opener,  m_push,     m_plugins,
            m_shareSheet, m_keyboard,   m_videoPlayers, *m_camera, *m_location};
}
