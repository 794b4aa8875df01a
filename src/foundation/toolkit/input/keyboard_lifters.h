#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"

#include <QPointer>

/// Eases a panel up while the on-screen keyboard would cover its fields, and remembers the keyboard's height.
class KeyboardLift : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    /// The panel; it is moved, so it must not be held by vertical QML anchors.
    SCENE_REF(Node, selfRect)
    /// By default every field inside the panel.
    SCENE_LIST(InputField, input)
    SCENE_VALUE(double, speedKeyboard, 10)
public:
    /// A field was selected or deselected.
    virtual void OnDeselectKeyboard(bool state) = 0;
    /// Follows every field that is inside the panel now; call it again after making rows that have one.
    void findFields();

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;
    void onHidden() override { selfRect->setAnchoredPosition({}); }
    virtual double targetLift() const = 0;
    /// Lifts at once by the height last seen while a field is in use, and sinks when none is.
    void expectKeyboard(bool isInUse);
    virtual void OnKeyboardHeightChanged(double keyboardHeight);

    double keyboardHeightInCanvas = 0;

private:
    void SetHandlers();
    void follow(InputField* field);
};

/// Lifts its panel by the whole height of the keyboard.
class AdaptiveForKeyboard : public KeyboardLift {
    Q_OBJECT
    QML_ELEMENT
    /// How much of the panel's foot may stay under the keyboard.
    SCENE_VALUE(double, coveredHeight)
public:
    void OnDeselectKeyboard(bool state) override;

private:
    double targetLift() const override { return std::max(keyboardHeightInCanvas - coveredHeight, 0.0); }
    void OnKeyboardHeightChanged(double keyboardHeight) override;

    bool canIncreaseHeight = false;
};

/// Lifts its panel only as far as the selected field needs.
class AdaptiveForKeyboardV2 : public KeyboardLift {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the fields; at anchored y 0 its top is the top of the canvas.
    SCENE_REF(Node, contentRect)
    /// For fields that are not direct children of `contentRect`.
    SCENE_VALUE(bool, _recalculateAnchorsPositions)
    /// The room kept between the field's pivot and the keyboard.
    SCENE_VALUE(double, _correctionDelta, 100)
public:
    void OnDeselectKeyboard(bool state) override;

private:
    double targetLift() const override;
    static QPointF AnchoredPositionInCanvas(const Node& rect, const Node& parent);

    /// Lifted for while it is selected; null when no field is.
    QPointer<const InputField> selectedField;
};
