/*
 * Turns triggers, flag changes, clip names and the node being shown into tests that playFirst runs
 * over the clips in order, so the first match wins. When nothing matches or the node is hidden,
 * the current clip plays on untouched; otherwise it is cut off first. Flags are recorded even
 * while hidden, which lets onShown act on them later.
 */
#include "engine/animation/animator.h"

#include <private/qquickanimation_p.h>

namespace {
QString nameOf(const Clip& clip)
{
    return clip.name.isEmpty() ? clip.trigger : clip.name;
}

QQuickAbstractAnimation* animationOf(const Clip* clip)
{
    return clip ? qobject_cast<QQuickAbstractAnimation*>(clip->animation) : nullptr;
}
} // namespace

void Animator::SetTrigger(const QString& trigger)
{
    playFirst([&](const Clip& clip) { return clip.trigger == trigger; });
}

void Animator::SetBool(const QString& flag, bool value)
{
    // An unset flag reads as false, so without the contains check a first SetBool(flag, false)
    // would play no clip whose `when` is false.
    if (m_flags.contains(flag) && GetBool(flag) == value)
        return;
    m_flags[flag] = value;
    playFirst([&](const Clip& clip) { return clip.flag == flag && clip.when == value; });
}

void Animator::Play(const QString& clipName)
{
    playFirst([&](const Clip& clip) { return nameOf(clip) == clipName; });
}

QString Animator::currentClip() const
{
    return m_playing ? nameOf(*m_playing) : QString();
}

void Animator::onShown()
{
    // A neighbour's hook may have fired a trigger already.
    if (!m_playing)
        playFirst([this](const Clip& clip) {
            return clip.playsWhenShown || (m_flags.contains(clip.flag) && GetBool(clip.flag) == clip.when);
        });
}

void Animator::playFirst(const std::function<bool(const Clip&)>& matches)
{
    const auto found = std::ranges::find_if(clips, [&](const Clip* clip) { return matches(*clip); });
    if (found == clips.end() || !isShown())
        return;
    stop();
    Clip* clip = *found;
    QQuickAbstractAnimation* animation = animationOf(clip);
    // With nothing to animate, the clip finishes at once and m_playing stays null.
    if (!animation) {
        emit clip->finished();
        return;
    }
    m_playing = clip;
    m_ending = connect(animation, &QQuickAbstractAnimation::finished, this, [this, clip] {
        disconnect(m_ending);
        // Cleared before the signal, since a handler may play another clip, which clearing
        // afterwards would forget.
        m_playing = nullptr;
        emit clip->finished();
    });
    animation->start();
}

void Animator::stop()
{
    // Disconnecting comes first, so stopping the animation cannot report the clip as finished.
    disconnect(m_ending);
    if (QQuickAbstractAnimation* animation = animationOf(std::exchange(m_playing, nullptr)))
        animation->stop();
}

void fireTrigger(Node* node, const QString& trigger)
{
    if (Animator* animator = node ? node->component<Animator>() : nullptr)
        animator->SetTrigger(trigger);
}
