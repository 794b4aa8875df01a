/*
 * Picks a capture device and the format nearest the wanted size, then lets the caller poll for the
 * newest picture. All that one session needs sits in a single Capture, which start() builds and
 * stop() destroys, so a null m_capture means stopped. The sink holds the latest video frame, and
 * frame() turns it into an image only on demand.
 */
#include "platform/media/camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

// Members are destroyed in reverse order, so the session goes before the camera and the sink it
// points to.
struct DesktopCamera::Capture {
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
    QVideoFrame converted;
    QImage picture;
};

namespace {

// The distance is the difference in width plus that in height: for 1280x720 wanted, 1920x1080 is
// 640 + 360 = 1000 away and 640x480 is 640 + 240 = 880, so the smaller wins. A device that lists
// no formats gets a default-constructed one.
QCameraFormat closestFormat(const QCameraDevice& device, QSize wanted)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto closest = std::ranges::min_element(formats, {}, [wanted](const QCameraFormat& format) {
        const QSize difference = format.resolution() - wanted;
        return std::abs(difference.width()) + std::abs(difference.height());
    });
    return closest == formats.end() ? QCameraFormat() : *closest;
}

} // namespace

DesktopCamera::DesktopCamera() = default;
DesktopCamera::~DesktopCamera() = default;

void DesktopCamera::start(QSize wantedSize)
{
    stop();
    // Started without a device, GStreamer would deliver a test pattern.
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        return;
    const auto back = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    const QCameraDevice& device = back == devices.end() ? devices.first() : *back;

    m_capture = std::make_unique<Capture>();
    m_capture->camera.setCameraDevice(device);
    m_capture->camera.setCameraFormat(closestFormat(device, wantedSize));
    m_capture->session.setCamera(&m_capture->camera);
    m_capture->session.setVideoSink(&m_capture->sink);
    m_capture->camera.start();
}

void DesktopCamera::stop()
{
    m_capture.reset();
}

bool DesktopCamera::isPlaying() const
{
    return m_capture && m_capture->camera.isActive() && m_capture->camera.error() == QCamera::NoError;
}

QImage DesktopCamera::frame()
{
    if (!m_capture)
        return {};
    const QVideoFrame latest = m_capture->sink.videoFrame();
    // An unchanged frame is not converted again, which also keeps the cacheKey() of the picture
    // the same.
    if (std::exchange(m_capture->converted, latest) != latest)
        m_capture->picture = latest.toImage();
    return m_capture->picture;
}
