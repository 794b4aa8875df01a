/*
 * Drives a QMovie and turns its frame changes into the player's signals, counting the frames shown
 * to work out progress and to notice a repeat.
 */
#include "platform/media/gif_player.h"

#include <algorithm>

GifPlayer::GifPlayer(QObject* parent) : VideoPlayer(parent)
{
    connect(&m_movie, &QMovie::frameChanged, this, &GifPlayer::showFrame);
    connect(&m_movie, &QMovie::finished, this, &VideoPlayer::ended);
    connect(&m_movie, &QMovie::error, this, [this] { emit failed(m_movie.lastErrorString()); });
}

void GifPlayer::open(const QString& path)
{
    m_movie.setFileName(path);
    if (m_movie.frameCount() > 0)
        emit prepared();
    else
        emit failed("The gif has no frames");
}

void GifPlayer::play()
{
    // A paused movie keeps its count, as it goes on from where it stood.
    if (m_movie.state() == QMovie::NotRunning)
        m_framesShown = 0;
    if (m_movie.frameCount() > 0)
        m_movie.start();
}

void GifPlayer::stop()
{
    m_movie.stop();
    m_framesShown = 0;
}

double GifPlayer::progress() const
{
    return std::min(1.0, double(m_framesShown) / std::max(1, m_movie.frameCount()));
}

void GifPlayer::showFrame(int index)
{
    // After the last of ten frames the count is 10, so index 0 coming again means a repeat. The
    // count stays, which leaves progress() at 1 until the next play().
    const bool startsOver = index < m_framesShown;
    if (startsOver) {
        m_movie.stop();
        emit ended();
        return;
    }
    m_framesShown = index + 1;
    emit frameReady(m_movie.currentImage());
}
