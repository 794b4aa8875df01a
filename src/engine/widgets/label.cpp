#include "engine/widgets/label.h"

#include "engine/scene/scene.h"
#include "engine/text/localisation.h"
#include "engine/text/rich_text.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <private/qquickitem_p.h>
#include <private/qquicktext_p.h>

Label::Label(QQuickItem* parent) : Graphic(parent), m_item(new QQuickText(this))
{
    m_item->setTextFormat(QQuickText::PlainText);
    m_item->setColor(color());
    connect(this, &Label::styleChanged, this, &Label::applyStyle);
    connect(this, &Label::colorChanged, this, [this] {
        m_item->setColor(color());
        m_item->setLinkColor(color());
    });
    connect(m_item, &QQuickItem::implicitWidthChanged, this, [this] {
        setImplicitWidth(std::ceil(naturalWidth()));
        fitToLabel();
    });
    connect(m_item, &QQuickItem::implicitHeightChanged, this, [this] {
        setImplicitHeight(m_item->implicitHeight());
        fitToLabel();
    });
}

void Label::setText(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    showText();
    emit textChanged();
}

QString Label::plainText() const
{
    return m_plain ? m_text : richText::plain(m_text);
}

void Label::setKey(const QString& key)
{
    m_key = key;
    if (!key.isEmpty())
        connect(&localisation(), &Localisation::textsChanged, this, &Label::showKey, Qt::UniqueConnection);
    showKey();
}

void Label::setFont(const QFont& font)
{
    m_font = font;
    emit styleChanged();
}

void Label::setAlign(Qt::Alignment horizontal)
{
    m_align = horizontal;
    emit styleChanged();
}

QString Label::linkAt(QPointF canvasPosition) const
{
    const Node* canvas = scene().canvas();
    const QPointF point = m_item->mapFromItem(canvas, {canvasPosition.x(), canvas->height() - canvasPosition.y()});
    return QUrl::fromPercentEncoding(m_item->linkAt(point.x(), point.y()).toLatin1());
}

void Label::OnPointerClick(PointerEvent& event)
{
    if (const QString id = linkAt(event.position); !id.isEmpty())
        emit linkClicked(id);
}

// The inner text is built along with the label, so that it is laid out once instead of once per property.
void Label::classBegin()
{
    Graphic::classBegin();
    QQmlEngine::setContextForObject(m_item, qmlContext(this));
    static_cast<QQmlParserStatus*>(m_item)->classBegin();
}

void Label::componentComplete()
{
    Graphic::componentComplete();
    applyStyle();
    static_cast<QQmlParserStatus*>(m_item)->componentComplete();
    setImplicitSize(std::ceil(naturalWidth()), m_item->implicitHeight());
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    if (now.size() != before.size())
        fitToLabel();
    Graphic::geometryChange(now, before);
}

void Label::showKey()
{
    if (!m_key.isEmpty())
        setText(localised(m_key, m_key));
}

void Label::showText()
{
    if (!isComponentComplete())
        return;
    const bool rich = !m_plain && richText::hasTags(m_text);
    m_hasLinks = rich && m_text.contains("<link=");
    const auto format = rich ? QQuickText::RichText : QQuickText::PlainText;
    if (m_item->textFormat() != format) {
        // Emptied first: outside text must never be read as HTML.
        m_item->setText({});
        m_item->setTextFormat(format);
    }
    if (rich)
        m_item->setFont(m_styled);
    else
        fitWords();
    m_item->setText(rich ? richText::toHtml(m_text, m_styled.pixelSize()) : m_text);
}

void Label::applyStyle()
{
    if (!isComponentComplete())
        return;
    QFont font = m_font;
    if (m_size > 0)
        font.setPixelSize(m_size);
    font.setStrikeOut(m_strikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    m_styled = font;
    m_item->setFont(font);
    m_item->setHAlign(QQuickText::HAlignment(m_align));
    m_item->setLineHeight(m_lineHeight);
    m_item->setMaximumLineCount(m_maxLines > 0 ? m_maxLines : std::numeric_limits<int>::max());
    m_item->setElideMode(m_maxLines > 0 ? QQuickText::ElideRight : QQuickText::ElideNone);
    m_item->setFontSizeMode(m_shrinks ? QQuickText::HorizontalFit : QQuickText::FixedSize);
    m_item->setMinimumPixelSize(font.pixelSize() * 7 / 10);
    fitToLabel();
    showText();
}

void Label::fitToLabel()
{
    if (QQuickItemPrivate::get(this)->widthValid()) {
        m_item->setWidth(width());
        fitWords();
    }
    const qreal spare = height() - m_item->implicitHeight();
    m_item->setY(m_verticalAlign == Qt::AlignVCenter  ? std::round(spare / 2)
                 : m_verticalAlign == Qt::AlignBottom ? spare
                                                      : 0);
}

qreal Label::naturalWidth() const
{
    if (m_item->font() == m_styled)
        return m_item->implicitWidth();
    // As wide as at its own size, or a width taken from it would shrink it again and again.
    const QFontMetricsF metrics(m_styled);
    qreal widest = 0;
    for (const QString& line : m_text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void Label::fitWords()
{
    if (!isComponentComplete() || !QQuickItemPrivate::get(this)->widthValid())
        return;
    auto wrap = m_maxLines == 1 ? QQuickText::NoWrap : QQuickText::WordWrap;
    QFont font = m_styled;
    const int size = m_styled.pixelSize();
    if (wrap == QQuickText::WordWrap && !m_shrinks && m_item->textFormat() == QQuickText::PlainText && size > 0) {
        static const QRegularExpression blanks("\\s+");
        const QFontMetricsF metrics(m_styled);
        QString widest;
        for (const QString& word : m_text.split(blanks, Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > metrics.horizontalAdvance(widest))
                widest = word;
        // The layout of the text takes a little more than the sum of the letters.
        const qreal room = width() - 2;
        // A label that takes its width from its text has none yet.
        if (metrics.horizontalAdvance(widest) > room && width() >= 1) {
            const int smallest = size * 7 / 10;
            int fitting = size;
            while (fitting > smallest && QFontMetricsF(font).horizontalAdvance(widest) > room)
                font.setPixelSize(--fitting);
            // Where even that is too wide, a break inside the word is better than a word over its neighbours.
            if (QFontMetricsF(font).horizontalAdvance(widest) > room)
                wrap = QQuickText::Wrap;
        }
    }
    // Each is set only when it changes, since a new layout calls back here.
    if (m_item->wrapMode() != wrap)
        m_item->setWrapMode(wrap);
    if (m_item->font() != font) {
        m_item->setFont(font);
        // A text that has been cut keeps the ellipsis made for the earlier size until it is set again.
        if (const QString shown = m_item->text(); !shown.isEmpty()) {
            m_item->setText({});
            m_item->setText(shown);
        }
    }
}
