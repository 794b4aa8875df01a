#pragma once

#include "platform/call_soon.h"
#include "platform/media/camera.h"
#include "platform/media/video_player.h"
#include "platform/sensors/location.h"

#include <QPointer>

/// A player that is prepared at once and then moves only when the test says so.
class FakeVideoPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;

    void open(const QString& file) override
    {
        stop();
        path = file;
        callSoon(this, [this, file] {
            if (path == file)
                emit prepared();
        });
    }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    void stop() override
    {
        playing = false;
        m_progress = 0;
    }
    void setMuted(bool on) override { muted = on; }
    double progress() const override { return m_progress; }

    /// Shows the frame at that share of the video, and ends it at 1. A player that is not playing stays where it is.
    void playTo(double share, const QColor& color = Qt::darkCyan)
    {
        if (!playing)
            return;
        m_progress = share;
        QImage frame(90, 160, QImage::Format_RGB32);
        frame.fill(color);
        emit frameReady(frame);
        if (share >= 1) {
            playing = false;
            emit ended();
        }
    }

    QString path;
    bool playing = false;
    bool muted = false;

private:
    double m_progress = 0;
};

/// Makes fake players and finds them again.
class FakeVideoPlayers : public VideoPlayers {
public:
    VideoPlayer* create(QObject* parent) override { return created.emplace_back(new FakeVideoPlayer(parent)); }

    /// The player that is playing, if any.
    FakeVideoPlayer* playing() const
    {
        for (FakeVideoPlayer* player : created) {
            if (player && player->playing)
                return player;
        }
        return nullptr;
    }

    QList<QPointer<FakeVideoPlayer>> created;
};

/// A permission that the test grants or withholds.
template <typename Facility>
class WithFakePermission : public Facility {
public:
    bool hasPermission() const override { return permitted; }
    void requestPermission() override { ++permissionRequests; }

    bool permitted = true;
    int permissionRequests = 0;
};

/// A camera that sees whatever the test holds before it.
class FakeCamera : public WithFakePermission<Camera> {
public:
    void start(QSize) override { m_playing = present && permitted; }
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }
    QImage frame() override { return m_playing ? view : QImage(); }

    bool present = true;
    QImage view;

private:
    bool m_playing = false;
};

/// A location service that is initialising until the test gives it a position.
class FakeLocation : public WithFakePermission<Location> {
public:
    bool isEnabled() override { return enabled; }
    void start(double) override { m_started = m_everStarted = true; }
    void stop() override { m_started = false; }
    Status status() const override
    {
        if (!m_started)
            return Status::Stopped;
        if (!enabled || !permitted)
            return Status::Failed;
        return position ? Status::Running : Status::Initialising;
    }
    std::optional<DevicePosition> lastFix() const override
    {
        return m_everStarted && enabled && permitted ? position : std::nullopt;
    }
    double heading() const override { return compassHeading; }

    bool enabled = true;
    std::optional<DevicePosition> position;
    double compassHeading = 0;

private:
    bool m_started = false;
    bool m_everStarted = false;
};
