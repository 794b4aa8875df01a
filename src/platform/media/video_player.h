#pragma once

#include <QImage>
#include <QObject>

/// Plays a local video file once through and hands out its frames. Signals come from the event loop.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Drops the current video and prepares this one, which ends in `prepared` or `failed`.
    virtual void open(const QString& path) = 0;
    /// May be called before the video is prepared. After the end it starts over.
    virtual void play() = 0;
    virtual void pause() = 0;
    /// Pauses and goes back to the beginning.
    virtual void stop() = 0;
    virtual void setMuted(bool muted) = 0;
    /// The share of the frames that have been shown, from 0 to 1.
    virtual double progress() const = 0;

signals:
    void prepared();
    void frameReady(const QImage& frame);
    void ended();
    void failed(const QString& reason);
};

/// Makes video players.
class VideoPlayers {
public:
    virtual ~VideoPlayers() = default;
    virtual VideoPlayer* create(QObject* parent) = 0;
};

/// Players for mp4, mov and gif. One costs nothing until it opens a file.
class DesktopVideoPlayers : public VideoPlayers {
public:
    VideoPlayer* create(QObject* parent) override;
};
