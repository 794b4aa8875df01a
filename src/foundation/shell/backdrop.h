#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/graphic.h"

/// The blurred backdrop behind every modal pop-up. It lifts a pop-up in front of itself and puts it back afterwards.
/// A pop-up opened over another covers it, and closing returns to it.
class BlitBlurShader : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(BlitBlurShader)
    /// Only its colour's alpha is animated.
    SCENE_REF(Graphic, image)
    SCENE_VALUE(double, speedEnable, 5)
    SCENE_VALUE(double, speedDisable, 8)
    SCENE_VALUE(double, maxAlpha, 1)
public:
    /// One-shot actions for the start and the end of the next fade-out.
    std::function<void()> onStartBlurClosed;
    std::function<void()> onBlurClosed;

    /// Opens a pop-up with its back-stack entry. Back closes it, unless `onBack` is given to run instead.
    void OpenPopUp(Node* popUp, std::function<void()> onBack = {});
    void EnableBlurFade(Node* targetObject, double delay = 0);
    /// Closes the top pop-up and removes its back-stack entry.
    Q_INVOKABLE void DisableBlurFade();
    /// Closes that pop-up, wherever it lies; nothing happens when it is not open.
    void ClosePopUp(Node* popUp);
    /// Closes the top pop-up at once.
    void DisableBlur();

    /// The pop-up on top, or null.
    Node* targetPanel() const { return m_open.isEmpty() ? nullptr : m_open.last().panel.data(); }
    bool isBlurActive() const { return !m_open.isEmpty(); }

private:
    struct Lifted {
        QPointer<Node> panel;
        QPointer<QQuickItem> prevParent;
        int prevChild = 0;
    };

    std::optional<Lifted> take(Node* popUp);
    Routine fadeIn(double delay);
    Routine fadeOut();
    void endFadeOut();
    static void putBack(const Lifted& lifted);
    double alpha() const { return image->color().alphaF(); }
    void setAlpha(double alpha);

    QList<Lifted> m_open;
    std::optional<Lifted> m_closing;
    Task m_fade;
};
