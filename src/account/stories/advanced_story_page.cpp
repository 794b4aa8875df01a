/*
 * Lays an overlay and placed texts over a story slide, as the slide's options text describes.
 * SetPictureOverlays parses that text and hands each entry to SetupTextToStorieContainer, which
 * scales its position from the design frame to the picture's real size.
 */
#include "account/stories/advanced_story_page.h"

#include "engine/log.h"
#include "engine/time/easing.h"
#include "foundation/server/request.h"
#include "foundation/text/formats.h"

namespace {

constexpr int BORDER_OFFSET = 5;

/// The alpha of an HTML colour is written last, and is not used.
QColor htmlColor(const QString& text)
{
    // "#1a2b3c80" is cut to "#1a2b3c" and the five-character "#abc8" to "#abc"; QColor would take
    // the first pair of eight digits as the alpha.
    return QColor(text.startsWith('#') ? text.left(text.size() == 5 ? 4 : 7) : text);
}

} // namespace

StorieTextInfo::FontType StorieTextInfo::GetFontType() const
{
    return fontWeight > 500 ? Bold : fontWeight >= 100 && fontWeight <= 300 ? Light : Regular;
}

int StorieTextInfo::labelSize() const
{
    static const QHash<int, int> designSizes{{6, 9}, {14, 16}, {16, 19}, {21, 24}, {28, 30}};
    // A size that is not in the table is placed on the line that takes 6 to 9 and 28 to 30: 17 is
    // halfway, which gives 19.5 and rounds to 20.
    return designSizes.value(fontSize, int(roundToEven(mix(9, 30, inverseMix(6, 28, fontSize)))));
}

void AdvancedStorieWindow::Init(const StoryBundle& bundle, StorieWindowManager& viewer, bool isShowButton)
{
    isFavorite = false;
    StorieWindow::Init(bundle, viewer, isShowButton);
}

void AdvancedStorieWindow::SetPictureOverlays()
{
    const QString text = storiesData().stories.value(currentStorie).options;
    const std::optional<StorieOptions> read = json::parse<StorieOptions>(JsonValidator::Validate(text.toUtf8()));
    if (!read && !text.isEmpty())
        qCWarning(appLog) << "Incorrect options for storie id =" << storiesData().id;

    // Unreadable options count as none: the opacity goes to 0 instead of staying at the previous
    // slide's value.
    const StorieOptions options = read.value_or(StorieOptions());
    overlayOpacity = clamp01(options.grad.value / 100.0);
    texts->fill<Label>(options.textList,
                       [this](Label& label, const StorieTextInfo& entry) { SetupTextToStorieContainer(label, entry); });
}

void AdvancedStorieWindow::SetupTextToStorieContainer(Label& label, const StorieTextInfo& text) const
{
    QFont font = label.font();
    font.setWeight(std::array{QFont::Light, QFont::Normal, QFont::Bold}[text.GetFontType()]);
    font.setPixelSize(text.labelSize());
    label.setFont(font);
    if (const QColor color = htmlColor(text.color); color.isValid())
        label.setColor(color);
    label.setText(text.value);

    const QSizeF page = pictureRaw->size();
    // On a page 700 wide, an x of 70 in the 350 frame lands at 140, and the width below becomes
    // 700 - 140 - 5 = 555.
    label.setPosition({text.Coords().x() / StorieOptions::MediaContainer.width() * page.width(),
                       text.Coords().y() / StorieOptions::MediaContainer.height() * page.height()});
    label.setWidth(std::max(page.width() - label.x() - BORDER_OFFSET, 0.0));
}
