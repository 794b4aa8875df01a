/*
 * Turns label markup into the HTML that Qt's rich text engine draws, or strips it. One pattern
 * decides what counts as a tag for all three functions, so whatever it does not match stays
 * ordinary text. The conversion walks the tags in order: it emits the text before a tag in the
 * styles open so far, then lets the tag change those styles or insert something.
 */
#include "engine/text/rich_text.h"

#include "engine/widgets/icons.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(R"re(<(?:color="?(?<color>#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?|[a-z]+)"?)re"
                                            R"re(|size=(?<size>\d{1,3}(?:\.\d+)?)(?<percent>%?))re"
                                            R"re(|space=(?<space>\d{1,3}(?:\.\d+)?))re"
                                            R"re(|sprite name="(?<sprite>\w+)"(?: tint=\d)?)re"
                                            R"re(|link="?(?<link>[^"<>]*)"?)re"
                                            R"re(|/(?<closes>color|size|link))>)re");
    return pattern;
}

/// Tags give the alpha last; Qt wants it first.
QString cssColor(const QString& color)
{
    // "#11223344" becomes "#44112233"; six-digit colours and names pass unchanged.
    return color.size() == 9 && color.startsWith('#') ? '#' + color.right(2) + color.mid(1, 6) : color;
}

/// What is in force at one place of the text. Tags may close in any order, so each kind has its own stack.
struct Styles {
    QStringList colors;
    QList<int> sizes;
    QStringList links;

    QString wrap(const QString& html, QString css = {}) const
    {
        if (html.isEmpty())
            return {};
        if (!colors.isEmpty())
            css += "color:" + colors.last() + ';';
        // Put in front, so that a font size already in `css`, such as a sprite's, comes later and
        // wins.
        if (!sizes.isEmpty())
            css.prepend(QString("font-size:%1px;").arg(sizes.last()));
        const QString span = "<span style=\"" + css + "\">" + html + "</span>";
        if (links.isEmpty())
            return span;
        return "<a href=\"" + QString::fromLatin1(QUrl::toPercentEncoding(links.last())) + "\">" + span + "</a>";
    }

    void close(QStringView kind)
    {
        // A closing tag with nothing open finds an empty stack and leaves it empty.
        const auto pop = [](auto& stack) { stack.resize(std::max<qsizetype>(stack.size() - 1, 0)); };
        if (kind == u"color")
            pop(colors);
        else if (kind == u"size")
            pop(sizes);
        else
            pop(links);
    }
};

QString escaped(const QString& text)
{
    // Line breaks are replaced after the escaping, or the break tag itself would be escaped and
    // read as text.
    return text.toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

bool richText::hasTags(const QString& text)
{
    // The search for '<' spares text without one the regular expression.
    return text.contains('<') && text.contains(tagPattern());
}

QString richText::plain(const QString& text)
{
    return QString(text).remove(tagPattern());
}

QString richText::toHtml(const QString& text, int fontSize)
{
    Styles styles;
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tagPattern().globalMatch(text)) {
        html += styles.wrap(escaped(text.mid(done, tag.capturedStart() - done)));
        done = tag.capturedEnd();
        if (tag.hasCaptured(u"color")) {
            styles.colors.append(cssColor(tag.captured("color")));
        } else if (tag.hasCaptured(u"size")) {
            const double unit = tag.captured("percent").isEmpty() ? 1 : fontSize / 100.0;
            const int size = qRound(tag.captured("size").toDouble() * unit);
            // In a label of 16 pixels, 150% gives 24 and is kept, while 200% gives 32 and is cut
            // to 24. A size of 0 becomes 1.
            styles.sizes.append(std::clamp(size, 1, std::max(largestTitle, fontSize)));
        } else if (tag.hasCaptured(u"space")) {
            const double width = tag.captured("space").toDouble();
            // At a font size of one pixel the blank itself adds next to nothing, so the letter
            // spacing makes the width.
            html += QString("<span style=\"font-size:1px;letter-spacing:%1px\">&nbsp;</span>").arg(width);
        } else if (tag.hasCaptured(u"sprite")) {
            // An icon stands on the baseline, and at this size it is about as high as the digits.
            const int size = qRound(styles.sizes.value(styles.sizes.size() - 1, fontSize) * 0.88);
            // In text of 20 pixels the icon gets 18. An unknown sprite gives an empty string, for
            // which wrap() adds nothing.
            html +=
                styles.wrap(icons::forSprite(tag.captured("sprite")),
                            QString("font-family:'%1';font-weight:400;font-size:%2px;").arg(icons::family).arg(size));
        } else if (tag.hasCaptured(u"link")) {
            styles.links.append(tag.captured("link"));
        } else {
            styles.close(tag.capturedView(u"closes"));
        }
    }
    // A tag that was not closed stays in force up to the end of the text.
    return "<span style=\"white-space:pre-wrap\">" + html + styles.wrap(escaped(text.mid(done))) + "</span>";
}
