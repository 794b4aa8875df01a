#pragma once

#include <QImage>

#include <memory>

/// The camera that faces away from the customer.
class Camera {
public:
    virtual ~Camera() = default;

    // A desktop asks for no permission.
    virtual bool hasPermission() const { return true; }
    virtual void requestPermission() {}

    /// Asks for frames of about that size. Without a camera it does not become playing.
    virtual void start(QSize wantedSize) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    /// The latest frame, upright; null until the first has come. Its cacheKey() changes only with the frame.
    virtual QImage frame() = 0;
};

/// The machine's camera, through Qt Multimedia, which is not touched before the first start.
class DesktopCamera : public Camera {
public:
    DesktopCamera();
    ~DesktopCamera() override;

    void start(QSize wantedSize) override;
    void stop() override;
    bool isPlaying() const override;
    QImage frame() override;

private:
    struct Capture;
    std::unique_ptr<Capture> m_capture;
};

/// Shows a picture file, read at every start. One that cannot be read is a missing camera.
class PictureCamera : public Camera {
public:
    explicit PictureCamera(QString path) : m_path(std::move(path)) {}

    void start(QSize) override { m_picture = QImage(m_path); }
    void stop() override { m_picture = {}; }
    bool isPlaying() const override { return !m_picture.isNull(); }
    QImage frame() override { return m_picture; }

private:
    QString m_path;
    QImage m_picture;
};
