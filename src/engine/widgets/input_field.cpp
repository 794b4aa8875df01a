/*
 * Builds a text field from two Qt inputs and a caret rectangle. The editor holds the real text,
 * the focus and the cursor; when there is a decorator, a read-only second input shows its
 * processed version in the editor's place. Changes of text or cursor lead to showText(), and
 * changes of style or size to applyStyle(), which ends in showText(). Being selected follows the
 * editor's focus: select() and deselect() only move the focus, and followFocus() updates the state
 * and raises the signals.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/scene.h"

#include <QGuiApplication>
#include <QValidator>
#include <private/qquickrectangle_p.h>
#include <private/qquicktextinput_p.h>

namespace {

constexpr double caretWidth = 2;

/// Drops what is not a digit instead of refusing the whole change, so that "4242 4242" can be pasted.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(int limit, QObject* parent) : QValidator(parent), m_limit(limit) {}

    State validate(QString& text, int& caret) const override
    {
        static const QRegularExpression other("[^0-9]");
        // The caret moves back by the characters dropped before it: in "4242 42" with the caret at
        // 6, it lands at 5. This has to come before the text itself is stripped.
        caret = text.left(caret).remove(other).size();
        text.remove(other);
        // The limit counts digits only, after the stripping; 0 means no limit. Invalid makes the
        // editor refuse the change.
        return m_limit > 0 && text.size() > m_limit ? Invalid : Acceptable;
    }

private:
    int m_limit;
};

Qt::InputMethodHints keyboardFor(InputField::Content content)
{
    switch (content) {
    case InputField::Digits:
        return Qt::ImhDigitsOnly;
    case InputField::SecretDigits:
        return Qt::ImhDigitsOnly | Qt::ImhSensitiveData;
    case InputField::Email:
        return Qt::ImhEmailCharactersOnly;
    default:
        return Qt::ImhNone;
    }
}

} // namespace

InputField::InputField(QQuickItem* parent)
    : Graphic(parent), m_editor(new QQuickTextInput(this)), m_decorated(new QQuickTextInput(this)),
      m_caret(new QQuickRectangle(this))
{
    m_decorated->setReadOnly(true);
    m_caret->setVisible(false);
    for (QQuickItem* item : {static_cast<QQuickItem*>(m_editor), static_cast<QQuickItem*>(m_decorated), m_caret})
        item->setZ(1);

    connect(this, &InputField::styleChanged, this, &InputField::applyStyle);
    connect(this, &InputField::kindChanged, this, &InputField::applyStyle);
    connect(this, &InputField::colorChanged, this, &InputField::applyStyle);
    connect(m_editor, &QQuickTextInput::textChanged, this, &InputField::showText);
    connect(m_editor, &QQuickTextInput::textChanged, this, &InputField::textChanged);
    connect(m_editor, &QQuickTextInput::textEdited, this, &InputField::edited);
    connect(m_editor, &QQuickTextInput::cursorRectangleChanged, this, &InputField::showText);
    connect(m_editor, &QQuickItem::activeFocusChanged, this, &InputField::followFocus);
    connect(m_editor, &QQuickTextInput::accepted, this, [this] {
        deselect();
        emit submitted();
    });
    // The caret is ours, so that it can have the brand's colour.
    connect(m_editor, &QQuickTextInput::cursorVisibleChanged, this, [this] { m_editor->setCursorVisible(false); });
    // A press on another input field does not deselect here: this one stays selected until the
    // other takes the focus. A press on no node does deselect.
    connect(&scene().pointer(), &PointerDispatcher::pressed, this, [this](Node* node) {
        if (m_selected && !qobject_cast<InputField*>(node))
            deselect();
    });
    // The notifiers are kept as members because a notifier stops reporting once it is destroyed.
    m_readOnlyWatch = readOnly.addNotifier([this] { m_editor->setReadOnly(readOnly); });
    m_interactableWatch = interactable.addNotifier([this] {
        if (!interactable)
            deselect();
    });
}

InputField::~InputField()
{
    // The editor loses its focus as it goes, when this object is no longer an input field.
    m_editor->disconnect(this);
}

QString InputField::text() const
{
    return m_editor->text();
}

void InputField::setText(const QString& text)
{
    // The editor raises textChanged for this but not textEdited, so `edited` stands for the user's
    // own changes.
    m_editor->setText(text);
}

QString InputField::shownText() const
{
    return m_decorator ? m_decorated->text() : m_editor->displayText();
}

void InputField::select()
{
    if (interactable && isVisible())
        m_editor->forceActiveFocus();
}

void InputField::deselect()
{
    m_editor->setFocus(false);
}

void InputField::selectAll()
{
    select();
    m_editor->selectAll();
}

void InputField::setCaretColors(const QColor& caret, const QColor& selection)
{
    m_caretColor = caret;
    m_selectionColor = selection;
    emit styleChanged();
}

void InputField::OnPointerClick(PointerEvent& event)
{
    const Node* canvas = scene().canvas();
    const QQuickTextInput* shown = m_decorator ? m_decorated : m_editor;
    // The event measures y from the bottom and Qt Quick from the top: on a canvas 800 high, a y of
    // 100 becomes 700.
    const QPointF tap = shown->mapFromItem(canvas, {event.position.x(), canvas->height() - event.position.y()});
    const auto distance = [&](int position) {
        const QPointF way = shown->positionToRectangle(position).center() - tap;
        // Pairs compare their first part first, so the nearest line is chosen before the nearest
        // place on it. A place on the tapped line wins even when one on the next line is closer
        // sideways.
        return std::pair(std::abs(way.y()), std::abs(way.x()));
    };
    int nearest = 0;
    // The position after the last character counts too, hence `<=`. In an empty field the loop
    // does not run and the caret goes to 0.
    for (int position = 1; position <= shown->length(); ++position)
        if (distance(position) < distance(nearest))
            nearest = position;
    // `nearest` is a place in the decorated text, and the editor needs the matching one in the
    // real text.
    if (m_decorator)
        nearest = m_decorator->DetermineCaret(text(), shown->text(), nearest);
    m_editor->setCursorPosition(std::clamp(nearest, 0, m_editor->length()));
    select();
}

void InputField::componentComplete()
{
    Graphic::componentComplete();
    applyStyle();
}

void InputField::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    // The inputs are children and move along with the field, so only a new size calls for a new
    // layout.
    if (now.size() != before.size())
        applyStyle();
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data)
{
    Graphic::itemChange(change, data);
    // Queued, since ending an edit may show and hide other things, and Qt is in the middle of hiding this one.
    if (change == ItemVisibleHasChanged && !data.boolValue && m_selected)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The field may have been shown again before this queued call runs, and then the
                // edit goes on.
                if (!isVisible())
                    deselect();
            },
            Qt::QueuedConnection);
}

void InputField::applyStyle()
{
    // Properties set while the component is being built would each restyle the field;
    // componentComplete() does it once for them.
    if (!isComponentComplete())
        return;
    QFont font = m_font;
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    for (QQuickTextInput* input : {m_editor, m_decorated}) {
        input->setFont(font);
        input->setColor(color());
        input->setSelectedTextColor(color());
        input->setSelectionColor(m_selectionColor);
        input->setClip(true);
        input->setHAlign(QQuickTextInput::HAlignment(m_align));
        input->setVAlign(m_multiline ? QQuickTextInput::AlignTop : QQuickTextInput::AlignVCenter);
        input->setWrapMode(m_multiline ? QQuickTextInput::Wrap : QQuickTextInput::NoWrap);
        const qreal top = m_multiline ? m_verticalPadding : 0;
        input->setPosition({m_leftPadding, top});
        // With a height of 100, a bottom inset of 10 and a vertical padding of 8, a multiline
        // input starts at 8 and is 74 high. A single line ignores the padding and is centred in
        // the upper 90.
        input->setSize({width() - m_leftPadding - m_rightPadding, height() - m_bottomInset - 2 * top});
    }
    // Made transparent instead of hidden, because an invisible item cannot hold the active focus
    // that typing needs.
    m_editor->setOpacity(m_decorator ? 0 : 1);
    m_decorated->setVisible(m_decorator != nullptr);
    m_editor->setInputMethodHints(keyboardFor(m_content));
    m_editor->setEchoMode(m_content == SecretDigits ? QQuickTextInput::Password : QQuickTextInput::Normal);
    static_cast<QQuickRectangle*>(m_caret)->setColor(m_caretColor);

    // The editor does not own its validator. The old one is held here and deleted at the end of
    // the function, when the editor has already let go of it.
    const std::unique_ptr<QValidator> previous(m_editor->validator());
    const bool digitsOnly = m_content == Digits || m_content == SecretDigits;
    m_editor->setValidator(digitsOnly ? new DigitsValidator(m_characterLimit, this) : nullptr);
    // For digits the validator alone keeps the limit. A maximum length of 8 would cut a pasted
    // "4242 4242" to "4242 424" before its space was dropped, and lose a digit.
    m_editor->setMaxLength(m_characterLimit > 0 && !digitsOnly ? m_characterLimit : std::numeric_limits<short>::max());
    showText();
}

void InputField::showText()
{
    if (m_decorator) {
        const int caret = m_editor->cursorPosition();
        const QString processed = m_decorator->ProcessText(text(), caret);
        m_decorated->setText(processed);
        // The decorated text may hold more or fewer characters than the real one, so the decorator
        // translates the caret, and the result is kept within the text.
        m_decorated->setCursorPosition(
            std::clamp(m_decorator->DetermineProcessedCaret(text(), caret, processed), 0, int(processed.size())));
    }
    const QQuickTextInput* shown = m_decorator ? m_decorated : m_editor;
    // The cursor rectangle is relative to the input, while the caret is a child of the field, so
    // the input's position is added.
    const QRectF caret = shown->cursorRectangle().translated(shown->position());
    // Just before the place, so that it covers no letter after it, the placeholder's first one included.
    m_caret->setPosition(caret.topLeft() - QPointF(caretWidth, 0));
    m_caret->setSize({caretWidth, caret.height()});
}

void InputField::followFocus()
{
    // The focus signal can arrive without a change of state; past this check the state has surely
    // flipped.
    if (m_selected == m_editor->hasActiveFocus())
        return;
    // Updated before the signals, so that their receivers find the new state. A read-only field
    // can be selected too, but shows neither caret nor keyboard.
    m_selected = !m_selected;
    m_caret->setVisible(m_selected && !readOnly);
    if (m_selected && !readOnly)
        QGuiApplication::inputMethod()->show();
    // On leaving, selectionChanged comes first and editEnded after it.
    emit selectionChanged(m_selected);
    if (!m_selected)
        emit editEnded();
}
