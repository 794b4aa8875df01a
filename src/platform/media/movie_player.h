/*
 * Couples a QMediaPlayer to a video sink and keeps the little state needed to report progress and
 * to raise one-time signals only once.
 */
#pragma once

#include "platform/media/video_player.h"

#include <QMediaPlayer>
#include <QVideoSink>

/// Plays one mp4 or mov file through Qt Multimedia.
class MoviePlayer : public VideoPlayer {
public:
    explicit MoviePlayer(QObject* parent);
    ~MoviePlayer() override;

    void open(const QString& path) override;
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override;
    void setMuted(bool muted) override;
    double progress() const override;

private:
    void showFrame(const QVideoFrame& frame);
    void followStatus(QMediaPlayer::MediaStatus status);

    // Declared before the player that delivers into it, so it is destroyed after it.
    QVideoSink m_sink;
    QMediaPlayer m_player;
    // Time stamp of the last frame shown; stop() sets it back to 0.
    qint64 m_shownMicroseconds = 0;
    bool m_prepared = false;
    bool m_failed = false;
};
