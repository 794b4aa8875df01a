/*
 * Plays a file through QMediaPlayer, takes the pictures from a video sink and turns status changes
 * into the player's signals. Progress follows the time stamp of the last frame shown. The flags
 * for prepared and failed are not cleared again, so one object serves one file.
 */
#include "platform/media/movie_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QVideoFrame>

#include <algorithm>

MoviePlayer::MoviePlayer(QObject* parent) : VideoPlayer(parent)
{
    m_player.setVideoSink(&m_sink);
    // Without a sound device no output is set, which is why setMuted() checks for one.
    if (!QMediaDevices::audioOutputs().isEmpty())
        m_player.setAudioOutput(new QAudioOutput(this));

    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &MoviePlayer::showFrame);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &MoviePlayer::followStatus);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& reason) {
        // The exchange returns the old value, so only the first error is passed on.
        if (!std::exchange(m_failed, true))
            emit failed(reason);
    });
}

MoviePlayer::~MoviePlayer()
{
    // Both still report while they are being taken down.
    m_sink.disconnect(this);
    m_player.disconnect(this);
}

void MoviePlayer::open(const QString& path)
{
    m_player.setSource(QUrl::fromLocalFile(path));
}

void MoviePlayer::stop()
{
    m_player.stop();
    m_shownMicroseconds = 0;
}

void MoviePlayer::setMuted(bool muted)
{
    if (QAudioOutput* sound = m_player.audioOutput())
        sound->setMuted(muted);
}

double MoviePlayer::progress() const
{
    // The player's own position moves only ten times a second, which would make a progress bar stutter.
    const qint64 microseconds = m_player.duration() * 1000;
    // The duration comes in milliseconds and frame times in microseconds: of 10 s, or 10,000,000,
    // a frame ending at 2,500,000 gives 0.25. An unknown duration gives 0.
    return microseconds > 0 ? std::clamp(double(m_shownMicroseconds) / double(microseconds), 0.0, 1.0) : 0;
}

void MoviePlayer::showFrame(const QVideoFrame& frame)
{
    // A late frame after stop() would undo its reset of the progress.
    if (!frame.isValid() || m_player.playbackState() == QMediaPlayer::StoppedState)
        return;
    // A time the frame does not carry is -1, so the larger of the two is one that is known, if
    // there is one.
    m_shownMicroseconds = std::max(frame.startTime(), frame.endTime());
    emit frameReady(frame.toImage());
}

void MoviePlayer::followStatus(QMediaPlayer::MediaStatus status)
{
    const bool isLoaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
    if (isLoaded && !std::exchange(m_prepared, true))
        emit prepared();
    if (status == QMediaPlayer::EndOfMedia)
        emit ended();
}
