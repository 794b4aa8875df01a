#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/widgets/graphic.h"

#include <QFont>

class QQuickText;

/// A text with the tags of rich_text.h. Without a width it is as wide as its text; with one it wraps between words,
/// and plain text is cut with an ellipsis after `maxLines`. A word of plain text wider than the label gets smaller, so
/// that it is never broken inside, unless even the smallest size would not hold it.
class Label : public Graphic, public PointerHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// Shows this key's text and follows the language.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY styleChanged)
    /// Overrides the font's size when it is not 0.
    Q_PROPERTY(int size MEMBER m_size NOTIFY styleChanged)
    /// Text.AlignLeft, Text.AlignHCenter or Text.AlignRight.
    Q_PROPERTY(int align MEMBER m_align NOTIFY styleChanged)
    Q_PROPERTY(int verticalAlign MEMBER m_verticalAlign NOTIFY styleChanged)
    /// 0 is no limit.
    Q_PROPERTY(int maxLines MEMBER m_maxLines NOTIFY styleChanged)
    Q_PROPERTY(qreal lineHeight MEMBER m_lineHeight NOTIFY styleChanged)
    Q_PROPERTY(bool strikeout MEMBER m_strikeout NOTIFY styleChanged)
    /// A plain text that is too wide gets smaller before it is cut.
    Q_PROPERTY(bool shrinks MEMBER m_shrinks NOTIFY styleChanged)
    /// Draws the text as it stands, tags and all: for a value that is data, such as a phone number.
    Q_PROPERTY(bool plain MEMBER m_plain NOTIFY styleChanged)
public:
    explicit Label(QQuickItem* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    /// The text without its tags.
    QString plainText() const;
    const QString& key() const { return m_key; }
    void setKey(const QString& key);
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    void setAlign(Qt::Alignment horizontal);
    /// The id of the link at a point of the canvas; empty when there is none.
    QString linkAt(QPointF canvasPosition) const;

    int pointerKinds() const override { return m_hasLinks ? Click : 0; }
    void OnPointerClick(PointerEvent& event) override;

signals:
    void textChanged();
    void styleChanged();
    void linkClicked(const QString& id);

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void showKey();
    void showText();
    void applyStyle();
    void fitToLabel();
    /// The font of `m_item`, made smaller where a word would not fit on a line.
    void fitWords();
    qreal naturalWidth() const;

    QQuickText* m_item;
    QString m_text;
    QString m_key;
    QFont m_font;
    /// `m_font` with the label's own size and style.
    QFont m_styled;
    int m_size = 0;
    int m_align = Qt::AlignLeft;
    int m_verticalAlign = Qt::AlignTop;
    int m_maxLines = 0;
    qreal m_lineHeight = 1;
    bool m_strikeout = false;
    bool m_shrinks = false;
    bool m_plain = false;
    bool m_hasLinks = false;
};
