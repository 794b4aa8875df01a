/*
 * Chooses a gif or a movie player for each opened file, hands commands down to it and passes its
 * signals up. The signals go through the event loop and are dropped once their player is no longer
 * the current one. The mute setting is kept here, because each new player starts without it.
 */
#include "platform/media/video_player.h"

#include "engine/time/pending_work.h"
#include "platform/media/gif_player.h"
#include "platform/media/movie_player.h"

#include <QImageReader>

namespace {

/// Gives each file a new player of its kind, so that nothing is heard of the file before.
class AnyFormatPlayer : public VideoPlayer {
public:
    using VideoPlayer::VideoPlayer;

    void open(const QString& path) override
    {
        // The old player may be the one whose signal led here, so it is deleted only when control
        // is back in the event loop.
        if (m_current) {
            m_current->stop();
            m_current->deleteLater();
        }
        if (QImageReader::imageFormat(path) == "gif")
            m_current = new GifPlayer(this);
        else
            m_current = new MoviePlayer(this);

        // The new work is made before the old is released, so opening one file during the
        // preparation of another leaves no gap.
        m_preparing = std::make_unique<PendingWork>();
        // Connected before open(), since a GifPlayer reports `prepared` or `failed` while still
        // inside that call.
        relay(&VideoPlayer::prepared);
        relay(&VideoPlayer::frameReady);
        relay(&VideoPlayer::ended);
        relay(&VideoPlayer::failed);
        m_current->setMuted(m_muted);
        m_current->open(path);
    }

    void play() override { tell(&VideoPlayer::play); }
    void pause() override { tell(&VideoPlayer::pause); }
    void stop() override { tell(&VideoPlayer::stop); }
    double progress() const override { return m_current ? m_current->progress() : 0; }

    void setMuted(bool muted) override
    {
        m_muted = muted;
        if (m_current)
            m_current->setMuted(muted);
    }

private:
    void tell(void (VideoPlayer::*command)())
    {
        if (m_current)
            (m_current->*command)();
    }

    template <typename... Arguments>
    void relay(void (VideoPlayer::*signal)(Arguments...))
    {
        const auto pass = [this, signal, source = m_current](Arguments... arguments) {
            if (source != m_current)
                return;
            // The first signal of whatever kind ends the preparation, a failure included.
            m_preparing.reset();
            (this->*signal)(arguments...);
        };
        // With the player as context, calls still queued are dropped when it is deleted; the check
        // of the source covers the time until then.
        connect(m_current, signal, m_current, pass, Qt::QueuedConnection);
    }

    VideoPlayer* m_current = nullptr;
    std::unique_ptr<PendingWork> m_preparing;
    bool m_muted = false;
};

} // namespace

VideoPlayer* DesktopVideoPlayers::create(QObject* parent)
{
    return new AnyFormatPlayer(parent);
}
