#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/wiring.h"
#include "engine/widgets/graphic.h"

#include <QFont>

class QQuickTextInput;

/// Changes how a field's text is shown (a mask, a currency sign) while the text itself stays as typed.
class LiveDecorationFilter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    virtual QString ProcessText(const QString& text, int caretPosition) = 0;
    /// Where the caret stands in the shown text.
    virtual int DetermineProcessedCaret(const QString& text, int caretPosition, const QString& processedText) = 0;
    /// Where a place in the shown text lies in the typed one.
    virtual int DetermineCaret(const QString& text, const QString& processedText, int processedCaretPosition) = 0;
};

/// An editable text without a frame. A tap selects it; a press elsewhere, Enter or hiding it ends the edit.
class InputField : public Graphic, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectionChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY styleChanged)
    Q_PROPERTY(QColor caretColor MEMBER m_caretColor NOTIFY styleChanged)
    Q_PROPERTY(QColor selectionColor MEMBER m_selectionColor NOTIFY styleChanged)
    Q_PROPERTY(Content content MEMBER m_content NOTIFY kindChanged)
    /// 0 is no limit.
    Q_PROPERTY(int characterLimit MEMBER m_characterLimit NOTIFY kindChanged)
    /// Long text wraps from the top instead of scrolling sideways.
    Q_PROPERTY(bool multiline MEMBER m_multiline NOTIFY kindChanged)
    Q_PROPERTY(int align MEMBER m_align NOTIFY styleChanged)
    Q_PROPERTY(qreal leftPadding MEMBER m_leftPadding NOTIFY styleChanged)
    Q_PROPERTY(qreal rightPadding MEMBER m_rightPadding NOTIFY styleChanged)
    /// Only a multiline field has it; a single line is centred.
    Q_PROPERTY(qreal verticalPadding MEMBER m_verticalPadding NOTIFY styleChanged)
    /// Room under the text's box for what goes with the field, such as a line about what is wrong with it.
    Q_PROPERTY(qreal bottomInset MEMBER m_bottomInset NOTIFY styleChanged)
    Q_PROPERTY(LiveDecorationFilter* decorator MEMBER m_decorator NOTIFY styleChanged)
    SCENE_STATE(bool, interactable, true)
    /// Can be selected, but not changed.
    SCENE_STATE(bool, readOnly)
public:
    enum Content { Standard, Digits, Email, SecretDigits };
    Q_ENUM(Content)

    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    QString text() const;
    void setText(const QString& text);
    /// The text with its decoration.
    QString shownText() const;
    bool isSelected() const { return m_selected; }
    Q_INVOKABLE void select();
    Q_INVOKABLE void deselect();
    /// Selects the field with its whole text marked, so that what is typed replaces it.
    Q_INVOKABLE void selectAll();
    void setCaretColors(const QColor& caret, const QColor& selection);

    int pointerKinds() const override { return Click; }
    void OnPointerClick(PointerEvent& event) override;

signals:
    void textChanged();
    /// The customer changed the text; not raised by `setText`.
    void edited();
    void selectionChanged(bool selected);
    void editEnded();
    /// Enter was pressed.
    void submitted();
    /// Apart from the style, which scenes derive from the kind of field.
    void kindChanged();
    void styleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void applyStyle();
    void showText();
    void followFocus();

    /// Holds the typed text and the keyboard focus; it is what is seen unless there is a decorator.
    QQuickTextInput* m_editor;
    QQuickTextInput* m_decorated;
    QQuickItem* m_caret;
    LiveDecorationFilter* m_decorator = nullptr;
    QFont m_font;
    QColor m_caretColor = Qt::black;
    QColor m_selectionColor = Qt::lightGray;
    Content m_content = Standard;
    int m_characterLimit = 0;
    int m_align = Qt::AlignLeft;
    qreal m_leftPadding = 0;
    qreal m_rightPadding = 0;
    qreal m_verticalPadding = 0;
    qreal m_bottomInset = 0;
    bool m_multiline = false;
    bool m_selected = false;
    QPropertyNotifier m_readOnlyWatch;
    QPropertyNotifier m_interactableWatch;
};
