#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/node.h"
#include "engine/scene/wiring.h"

/// A node that can be tapped. It draws nothing: its look is the QML inside, which follows `pressed` and `interactable`.
class Button : public Node, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// A button that is not interactable still stops the tap.
    SCENE_STATE(bool, interactable, true)
    SCENE_STATE(bool, pressed)
public:
    using Node::Node;

    int pointerKinds() const override { return Press | Click; }
    void OnPointerDown(PointerEvent& event) override { pressed = interactable && event.eligibleForClick; }
    void OnPointerUp(PointerEvent&) override { pressed = false; }
    void OnPointerClick(PointerEvent&) override
    {
        if (interactable)
            emit clicked();
    }

signals:
    void clicked();
};

/// A button that flips `isOn` with every tap.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isOn)
public:
    explicit Toggle(QQuickItem* parent = nullptr) : Button(parent)
    {
        connect(this, &Button::clicked, this, [this] {
            isOn = !isOn;
            emit toggled(isOn);
        });
    }

signals:
    /// The customer flipped it; not raised when code sets `isOn`.
    void toggled(bool isOn);
};
