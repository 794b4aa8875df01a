#pragma once

#include "platform/media/video_player.h"

#include <QMovie>

/// Plays one gif file, once through however often it asks to be repeated.
class GifPlayer : public VideoPlayer {
public:
    explicit GifPlayer(QObject* parent);

    void open(const QString& path) override;
    void play() override;
    void pause() override { m_movie.setPaused(true); }
    void stop() override;
    void setMuted(bool) override {}
    double progress() const override;

private:
    void showFrame(int index);

    QMovie m_movie;
    int m_framesShown = 0;
};
