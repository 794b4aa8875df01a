/*
 * Raises a panel above the on-screen keyboard. Selection changes and keyboard reports both set
 * keyboardHeightInCanvas; every frame then eases the panel towards the targetLift() that the
 * subclass derives from it. The height is kept in the preferences, so a selection can start the
 * lift before the keyboard reports its size.
 */
#include "foundation/toolkit/input/keyboard_lifters.h"

#include "engine/time/easing.h"
#include "foundation/toolkit/all_below.h"
#include "platform/storage/preferences.h"
#include "platform/system/keyboard.h"

#include <QQuickWindow>

namespace {

const QString heightKey = QStringLiteral("KeyboardHeight");

} // namespace

void KeyboardLift::onCreated()
{
    connect(&service<Keyboard>(), &Keyboard::heightChanged, this, &KeyboardLift::OnKeyboardHeightChanged);
    SetHandlers();
}

void KeyboardLift::onFrame(double frameTime)
{
    selfRect->setAnchoredPosition({0, ease(selfRect->anchoredPosition().y(), targetLift(), speedKeyboard * frameTime)});
}

void KeyboardLift::expectKeyboard(bool isInUse)
{
    // With nothing stored yet the current height stays, and the lift waits for the keyboard's
    // report.
    keyboardHeightInCanvas = isInUse ? service<Preferences>().number(heightKey, keyboardHeightInCanvas) : 0;
}

void KeyboardLift::OnKeyboardHeightChanged(double keyboardHeight)
{
    // The report is in window units: 300 in a window 960 high is 600 on a canvas 1920 high.
    keyboardHeightInCanvas = scene().canvas()->height() * keyboardHeight / std::max(scene().window().height(), 1);
    // A closing keyboard reports 0, which must not replace the remembered height.
    if (keyboardHeightInCanvas > 0)
        service<Preferences>().set(heightKey, keyboardHeightInCanvas);
}

void KeyboardLift::SetHandlers()
{
    if (input.isEmpty())
        return findFields();
    for (InputField* field : std::as_const(input))
        follow(field);
}

void KeyboardLift::findFields()
{
    input = allBelow<InputField>(*selfRect);
    for (InputField* field : std::as_const(input))
        follow(field);
}

void KeyboardLift::follow(InputField* field)
{
    // A repeated findFields() meets fields it already follows; the unique connection then fails,
    // which also keeps the destroyed handler from being added twice.
    if (connect(field, &InputField::selectionChanged, this, &KeyboardLift::OnDeselectKeyboard, Qt::UniqueConnection))
        connect(field, &QObject::destroyed, this, [this, field] { input.removeAll(field); });
}

void AdaptiveForKeyboard::OnDeselectKeyboard(bool state)
{
    canIncreaseHeight = state;
    expectKeyboard(std::ranges::any_of(input, &InputField::isSelected));
}

void AdaptiveForKeyboard::OnKeyboardHeightChanged(double keyboardHeight)
{
    // The base goes first so that the height is remembered even when this panel then ignores it.
    KeyboardLift::OnKeyboardHeightChanged(keyboardHeight);
    if (!canIncreaseHeight)
        keyboardHeightInCanvas = 0;
}

void AdaptiveForKeyboardV2::OnDeselectKeyboard(bool)
{
    selectedField = nullptr;
    for (const InputField* field : std::as_const(input)) {
        // A read-only field can be selected but needs no lift.
        if (field->isSelected() && !field->readOnly)
            selectedField = field;
    }
    expectKeyboard(selectedField != nullptr);
}

double AdaptiveForKeyboardV2::targetLift() const
{
    if (!selectedField || keyboardHeightInCanvas == 0)
        return 0;
    // Measured in every frame: a field that comes into sight as it is selected moves once its column is laid out.
    const QPointF place = _recalculateAnchorsPositions ? AnchoredPositionInCanvas(*selectedField, *contentRect)
                                                       : selectedField->anchoredPosition();
    // How far the field's pivot is above the canvas's foot, less the margin. With a canvas of
    // 1000, a field at -700, content at 0 and a margin of 100 it is 200, so a keyboard of 500
    // lifts by 300.
    const double position =
        place.y() - _correctionDelta + contentRect->anchoredPosition().y() + scene().canvas()->height();
    return std::max(keyboardHeightInCanvas - position, 0.0);
}

/// The anchored position that `rect` would have, where it is now, as a child of `parent`.
QPointF AdaptiveForKeyboardV2::AnchoredPositionInCanvas(const Node& rect, const Node& parent)
{
    const QPointF pivot = rect.pivot();
    // Item coordinates grow downwards and pivots upwards, hence the 1 - y here and the reversed
    // subtraction in the result.
    const QPointF inParent = rect.mapToItem(&parent, {rect.width() * pivot.x(), rect.height() * (1 - pivot.y())});
    const double anchorX = std::lerp(rect.anchorMin().x(), rect.anchorMax().x(), pivot.x());
    const double anchorY = std::lerp(rect.anchorMin().y(), rect.anchorMax().y(), pivot.y());
    return {inParent.x() - parent.width() * anchorX, parent.height() * (1 - anchorY) - inParent.y()};
}
