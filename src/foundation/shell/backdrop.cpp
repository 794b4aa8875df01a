#include "foundation/shell/backdrop.h"

#include "engine/animation/animator.h"
#include "engine/time/easing.h"
#include "foundation/shell/back_stack.h"

namespace {
void runOnce(std::function<void()>& action)
{
    if (const auto once = std::exchange(action, {}))
        once();
}
} // namespace

void BlitBlurShader::OpenPopUp(Node* popUp, std::function<void()> onBack)
{
    PressBackManager::OpenPopUp(
        popUp, onBack ? std::move(onBack) : [this, popUp] { ClosePopUp(popUp); });
    EnableBlurFade(popUp);
}

void BlitBlurShader::EnableBlurFade(Node* targetObject, double delay)
{
    endFadeOut();
    const Lifted lifted =
        take(targetObject).value_or(Lifted{targetObject, targetObject->parentItem(), targetObject->siblingIndex()});
    // The covered pop-up stays active: it is not closed, only out of sight.
    if (Node* covered = targetPanel())
        covered->setVisible(false);
    m_open.append(lifted);
    targetObject->moveUnder(image);
    m_fade.stop();
    m_fade = startRoutine(fadeIn(delay));
}

void BlitBlurShader::DisableBlurFade()
{
    ClosePopUp(targetPanel());
}

void BlitBlurShader::ClosePopUp(Node* popUp)
{
    const bool wasOnTop = popUp == targetPanel();
    const std::optional<Lifted> closed = take(popUp);
    if (!closed)
        return;
    PressBackManager::CloseLastWindow(popUp);
    if (!m_open.isEmpty()) {
        putBack(*closed);
        if (wasOnTop && targetPanel())
            EnableBlurFade(targetPanel());
        return;
    }
    m_closing = closed;
    m_fade.stop();
    m_fade = startRoutine(fadeOut());
}

void BlitBlurShader::DisableBlur()
{
    DisableBlurFade();
    endFadeOut();
}

std::optional<BlitBlurShader::Lifted> BlitBlurShader::take(Node* popUp)
{
    for (qsizetype i = 0; i < m_open.size(); ++i)
        if (m_open[i].panel == popUp)
            return m_open.takeAt(i);
    return {};
}

Routine BlitBlurShader::fadeIn(double delay)
{
    if (delay > 0)
        co_await waitSeconds(delay);
    image->setEnabled(true);
    image->show();
    if (Node* panel = targetPanel()) {
        panel->show();
        panel->setVisible(true);
        fireTrigger(panel, "Open");
    }
    for (double value = alpha(); value < 0.99 * maxAlpha; co_await endOfFrame())
        setAlpha(value = mix(value, maxAlpha, speedEnable * scene().clock().frameTime()));
    setAlpha(maxAlpha);
}

Routine BlitBlurShader::fadeOut()
{
    // What fades out takes no more taps and blocks none.
    image->setEnabled(false);
    fireTrigger(m_closing->panel, "Close");
    runOnce(onStartBlurClosed);
    for (double value = alpha(); value > 0.005; co_await endOfFrame())
        setAlpha(value = mix(value, 0, speedDisable * scene().clock().frameTime()));
    setAlpha(0);
    endFadeOut();
}

void BlitBlurShader::endFadeOut()
{
    const std::optional<Lifted> closed = std::exchange(m_closing, {});
    if (!closed)
        return;
    m_fade.stop();
    image->hide();
    putBack(*closed);
    runOnce(onBlurClosed);
}

void BlitBlurShader::putBack(const Lifted& lifted)
{
    if (!lifted.panel)
        return;
    lifted.panel->hide();
    if (lifted.prevParent) {
        lifted.panel->moveUnder(lifted.prevParent);
        lifted.panel->setSiblingIndex(lifted.prevChild);
    }
}

void BlitBlurShader::setAlpha(double alpha)
{
    QColor color = image->color();
    color.setAlphaF(float(alpha));
    image->setColor(color);
}
