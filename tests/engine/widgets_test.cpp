/*
 * Puts widgets on a Stage, acts on them as a user or a screen would, and reads the outcome from
 * signals, from the Qt text items inside the labels or from grabbed pixels. The label tests depend
 * on a label drawing through a QQuickText child, whose font, lines and place they inspect. Layout
 * settles with a frame, so most changes are followed by stage.frames() before the check; those
 * checked without it must apply at once. The tests of shared pictures compare pixel addresses,
 * because equal colours would not show whether a copy was made.
 */
#include "engine/input/pointer_dispatcher.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/shared_images.h"
#include "support/stage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <private/qquickitem_p.h>
#include <private/qquicktext_p.h>

namespace {

// Asks for drags alone, so taps on the same spot are left to the button. Adding up the deltas
// gives the whole way moved, however many events the drag is cut into.
struct DragProbe : Component, PointerHandler {
    explicit DragProbe(Node* node) : Component(node) { componentComplete(); }
    int pointerKinds() const override { return Drag; }
    void OnDrag(PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(PointerEvent&) override { ++ends; }
    QPointF moved;
    int ends = 0;
};

struct Widgets : testing::Test {
    Stage stage;
};

} // namespace

TEST_F(Widgets, TapClicksTheTopMostButtonAndADragCancelsIt)
{
    // The cover lies over the right half of the button, from x 100 to 200, so x 150 hits the cover
    // and x 50 the button.
    Node* list = stage.load(R"(Node { width: 375; height: 400
        Button { name: "button"; width: 200; height: 200 }
        Node { name: "cover"; x: 100; width: 100; height: 200; blocksPointer: true } })");
    auto* drags = new DragProbe(list);
    auto* button = stage.node("button")->component<Button>();
    const QSignalSpy clicks(button, &Button::clicked);
    stage.frames();

    stage.tapAt({150, 50});
    EXPECT_EQ(clicks.size(), 0) << "covered";
    stage.drag({50, 50}, {53, 53});
    EXPECT_EQ(clicks.size(), 1) << "a trembling finger is still a tap";
    // Begins and ends on the button, so it is the distance and not the place of release that
    // cancels the click. The list gets the drag instead.
    stage.drag({50, 150}, {50, 50});
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_FALSE(button->pressed);
    // The finger goes from y 150 up to 50 and the delta is +100, so deltas count upwards. The
    // short trembling before it added nothing.
    EXPECT_EQ(drags->moved, QPointF(0, 100));
    EXPECT_EQ(drags->ends, 1);

    button->interactable = false;
    stage.tapAt({50, 50});
    EXPECT_EQ(clicks.size(), 1);

    button->interactable = true;
    // Culling is set through Qt's private item data, and the cover stays in place and visible
    // otherwise.
    QQuickItemPrivate::get(stage.node("cover"))->setCulled(true);
    stage.tapAt({150, 50});
    EXPECT_EQ(clicks.size(), 2) << "what a list culls is not drawn, so it covers nothing";
}

TEST_F(Widgets, VirtualMouseReachesUnderANativeNode)
{
    stage.load(
        "Node { Toggle { name: 'toggle'; width: 99; height: 99 } Node { width: 99; height: 99; nativeInput: true } }");
    auto* toggle = stage.node("toggle")->component<Toggle>();
    // The later node lies over the toggle and takes input natively, so an ordinary tap does not
    // get through to the toggle.
    stage.tapAt({50, 50});
    EXPECT_FALSE(toggle->isOn);
    // The virtual mouse counts y from the bottom: 812 - 50 = 762 is the point that was just
    // tapped.
    scene().pointer().virtualMouse().press({50, 762});
    scene().pointer().virtualMouse().release({50, 762});
    EXPECT_TRUE(toggle->isOn);
}

TEST(RichText, OnlyItsOwnTagsAreMarkup)
{
    EXPECT_EQ(richText::plain("<color=#FF000080>5</color><space=10><sprite name=\"Bonus\" tint=1></color>"), "5");
    // The tag writes its alpha last and Qt's colour names have it first, so 11223344 becomes
    // 44112233. The img tag is not one of ours and must not reach Qt as markup, which could make
    // it fetch the picture.
    const QString html = richText::toHtml("<color=#11223344><img src=\"http://x/\"></color>", 15);
    EXPECT_TRUE(html.contains("color:#44112233"));
    EXPECT_FALSE(html.contains("<img"));
}

TEST(RichText, SizeTagsGrowNoLargerThanATitleOrTheLabel)
{
    // The ceiling is the larger of 24 and the label's own size: 300% of 15 is 45 and becomes 24,
    // while 130% of 40 is 52 and becomes 40. Below it, sizes round to whole pixels, so 7.5 gives 8
    // and 18.4 gives 18, and 0 is raised to 1.
    const std::tuple<const char*, int, int> cases[]{{"<size=300>a</size>", 15, richText::largestTitle},
                                                    {"<size=24>a</size>", 15, 24},
                                                    {"<size=25>a</size>", 15, 24},
                                                    {"<size=300%>a</size>", 15, 24},
                                                    {"<size=130%>a</size>", 40, 40},
                                                    {"<size=50%>a</size>", 15, 8},
                                                    {"<size=0>a</size>", 15, 1},
                                                    {"<size=18.4>a</size>", 15, 18}};
    for (const auto& [text, labelSize, shown] : cases)
        EXPECT_TRUE(richText::toHtml(text, labelSize).contains(QString("font-size:%1px;").arg(shown)))
            << text << " in a label of " << labelSize;
}

TEST_F(Widgets, LabelMeasuresWrapsAndReportsLinks)
{
    stage.load(R"(Node {
        Label { name: "short"; size: 16; text: "ab" }
        Label { name: "spaced"; size: 16; text: "a<space=20>b" }
        Label { name: "wrapped"; size: 16; width: 60; text: "one two three four five six" }
        Label { name: "cut"; size: 16; width: 60; maxLines: 2; text: "one two three four five six" }
        Label { name: "long word"; y: 200; size: 16; width: 100; text: "Саңырауқұлақты" }
        Label { name: "long words"; y: 240; size: 16; width: 100; text: "Сыр кеспе мен нан" }
        Label { name: "too long"; y: 280; size: 16; width: 40; text: "Саңырауқұлақты" }
        Label { name: "link"; y: 300; size: 16; text: "<link=\"https://a.b/?c=d&e\">terms</link>" } })");
    stage.frames();
    const qreal line = stage.node("short")->height();
    // The space tag adds its 20 pixels to the width of the same two letters; the margin allows for
    // rounding.
    EXPECT_NEAR(stage.node("spaced")->width() - stage.node("short")->width(), 20, 2);
    EXPECT_GT(stage.node("wrapped")->height(), 2.5 * line);
    EXPECT_NEAR(stage.node("cut")->height(), 2 * line, 2);

    // A word wider than its label is made smaller rather than broken.
    const auto lines = [&](const QString& name) {
        const auto* text = stage.node(name)->findChild<QQuickText*>();
        // A label without a text item counts as no lines, so the check fails instead of following
        // a null pointer.
        return text ? text->lineCount() : 0;
    };
    EXPECT_EQ(lines("long word"), 1);
    EXPECT_LT(stage.node("long word")->findChild<QQuickText*>()->font().pixelSize(), 16);
    // Each of these words fits the width by itself, so the label wraps between them and keeps its
    // size.
    EXPECT_GE(lines("long words"), 2);
    EXPECT_EQ(stage.node("long words")->findChild<QQuickText*>()->font().pixelSize(), 16);
    EXPECT_GE(lines("too long"), 2) << "broken only where no size would hold it";

    const QSignalSpy links(stage.node("link")->component<Label>(), &Label::linkClicked);
    stage.tap("terms");
    ASSERT_EQ(links.size(), 1);
    // The address comes back whole, with its & as it was written, though it has passed through
    // HTML on the way.
    EXPECT_EQ(links[0][0], "https://a.b/?c=d&e");
}

TEST_F(Widgets, ALabelFollowsWhatChangesAfterItIsMade)
{
    localisation().load(
        QJsonDocument::fromJson(R"({"phrases": {"Test/Next": {"Russian": "Дальше", "English": "Next"}}})").object());
    stage.load(R"(Node {
        Label { id: grows; name: "grows"; size: 16; text: "ab" }
        Node { name: "follower"; y: 60; width: grows.width; height: 10 }
        Label { name: "keyed"; y: 80; size: 16; key: "Test/Next" }
        Label { name: "centred"; y: 100; width: 100; height: 100; size: 16; verticalAlign: Text.AlignVCenter; text: "a" }
        Label { name: "word"; y: 200; width: 100; size: 16; text: "ab" }
        Button { name: "row"; y: 300; width: 300; height: 40
            Label { size: 16; text: "<color=#FF0000>Дальше</color>" } } })");
    stage.frames();
    const auto textOf = [&](const QString& name) { return stage.node(name)->findChild<QQuickText*>(); };
    auto* grows = stage.node("grows")->component<Label>();
    EXPECT_EQ(textOf("grows")->color(), grows->color());
    const QSizeF small = grows->size();

    grows->setText("ab ab ab ab");
    // The label has no width of its own, so it grows with its text, and the follower's binding to
    // that width must move with it.
    stage.frames();
    EXPECT_EQ(textOf("grows")->text(), "ab ab ab ab");
    EXPECT_GT(grows->width(), 3 * small.width());
    EXPECT_EQ(stage.node("follower")->width(), grows->width());
    // Size and colour are checked with no frame between, so they have to reach the text item
    // straight away. The link colour follows the label's colour too.
    grows->setProperty("size", 24);
    grows->setColor(Qt::red);
    EXPECT_EQ(textOf("grows")->font().pixelSize(), 24);
    EXPECT_EQ(textOf("grows")->color(), QColor(Qt::red));
    EXPECT_EQ(textOf("grows")->linkColor(), QColor(Qt::red));
    // Half of the width that one line needs forces a second line, so the height passes one and a
    // half times the font size.
    grows->setWidth(textOf("grows")->implicitWidth() / 2);
    stage.frames();
    EXPECT_GT(grows->height(), 1.5 * textOf("grows")->font().pixelSize()) << "wrapped at the width it was given";

    EXPECT_EQ(stage.textOf("keyed"), "Дальше");
    // A label with a key takes its text again when the language changes, without a new load.
    localisation().setLanguage("English");
    EXPECT_EQ(stage.textOf("keyed"), "Next");

    // Two lines as wide as one, so that only the height of the text changes.
    auto* centred = stage.node("centred")->component<Label>();
    const qreal oneLine = textOf("centred")->implicitHeight();
    centred->setText("a\na");
    stage.frames();
    EXPECT_EQ(textOf("centred")->y(), std::round((100 - 2 * oneLine) / 2));
    centred->setProperty("verticalAlign", int(Qt::AlignBottom));
    EXPECT_EQ(textOf("centred")->y(), 100 - 2 * oneLine);

    // A long word is made smaller as plain text, when it comes or when the label narrows, and shown at its size again
    // once it is rich. The label stays as wide as the word at its own size, or a width taken from it would shrink it
    // again and again.
    auto* word = stage.node("word")->component<Label>();
    EXPECT_EQ(textOf("word")->font().pixelSize(), 16);
    // The same letters with the space in another place keep the text about as wide, so a label
    // that looked at the whole width alone would miss that its longest word has changed.
    word->setText("Саңыр ауқұлақты");
    stage.frames();
    EXPECT_EQ(textOf("word")->font().pixelSize(), 16);
    word->setText("Саңырауқұлақ ты");
    stage.frames();
    EXPECT_LT(textOf("word")->font().pixelSize(), 16) << "a longer word in a text as wide";
    word->setText("Саңырау");
    // Widened first, so that the long word fits when it is set and it is the narrowing to 100 that
    // has to shrink it.
    word->setWidth(1000);
    stage.frames();
    EXPECT_EQ(textOf("word")->font().pixelSize(), 16);
    word->setText("Саңырауқұлақты");
    word->setWidth(100);
    stage.frames();
    EXPECT_LT(textOf("word")->font().pixelSize(), 16);
    EXPECT_EQ(textOf("word")->text(), "Саңырауқұлақты");
    EXPECT_GT(word->implicitWidth(), 100);
    word->setText("<color=#FF0000>Саңырауқұлақты</color>");
    stage.frames();
    EXPECT_EQ(textOf("word")->font().pixelSize(), 16);

    // A rich text without a link leaves the tap to the button it is on.
    const QSignalSpy clicks(stage.node("row")->component<Button>(), &Button::clicked);
    // The tap lands on the label, whose markup holds a colour but no link, and the button beneath
    // still has to click.
    stage.tap("Дальше");
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Widgets, ALabelShowsItsStyleAndCutsOnlyAfterItsLines)
{
    stage.load(R"(Node {
        Label { name: "one"; size: 16; text: "ab" }
        Label { name: "double"; y: 40; size: 16; lineHeight: 2; text: "ab\nab" }
        Label { name: "old price"; y: 120; size: 16; strikeout: true; text: "1 200" }
        Label { name: "right"; y: 140; width: 200; size: 16; align: Text.AlignRight; text: "ab" }
        Label { name: "single"; y: 160; width: 200; maxLines: 1; size: 16; text: "one\ntwo" }
        Label { name: "low"; y: 200; width: 60; height: 10; size: 16; text: "one two three four" }
        Label { name: "thin"; y: 300; width: 1; size: 16; text: "ab" }
        Label { name: "unsized"; y: 400; text: "ab" } })");
    stage.frames();
    const auto textOf = [&](const QString& name) { return stage.node(name)->findChild<QQuickText*>(); };
    const qreal line = stage.node("one")->height();
    // Two lines at double height come to about four plain ones.
    EXPECT_GT(stage.node("double")->height(), 3.5 * line);
    EXPECT_TRUE(textOf("old price")->font().strikeOut());
    EXPECT_FALSE(textOf("one")->font().strikeOut());
    EXPECT_EQ(textOf("right")->hAlign(), QQuickText::AlignRight);
    // The line break in the text counts against the limit, so the second line is cut though the
    // width has room for both words.
    EXPECT_EQ(textOf("single")->lineCount(), 1);
    EXPECT_TRUE(textOf("single")->truncated());
    EXPECT_GT(textOf("low")->lineCount(), 1) << "a label of no line limit shows all of its lines";
    EXPECT_FALSE(textOf("low")->truncated());
    // The text is taller than its label of 10 pixels. It starts at the top and runs over below,
    // and is not moved up.
    EXPECT_EQ(textOf("low")->y(), 0);
    EXPECT_GT(textOf("thin")->lineCount(), 1) << "broken inside the word, which no size would hold";

    // Set from a brand's settings, in the place of what the screen said.
    auto* unsized = stage.node("unsized")->component<Label>();
    QFont font;
    font.setPixelSize(30);
    // The font and the alignment are set after loading and read back without a frame, so both must
    // take effect at once.
    unsized->setFont(font);
    unsized->setAlign(Qt::AlignHCenter);
    EXPECT_EQ(textOf("unsized")->font().pixelSize(), 30);
    EXPECT_EQ(textOf("unsized")->hAlign(), QQuickText::AlignHCenter);
}

TEST_F(Widgets, ALongWordIsMadeNoSmallerThanSevenTenthsOfItsSize)
{
    const QString word = "Саңырауқұлақты";
    stage.load(QString(R"(Label { name: "probe"; size: 20; text: "%1" })").arg(word).toUtf8());
    stage.frames();
    // Taken from a loaded label, so the widths below are measured in the family that labels really
    // use.
    QFont font = stage.node("probe")->findChild<QQuickText*>()->font();
    const auto advance = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(word);
    };
    // Room for the word at 14 pixels and not at 15; then at 13 and not at 14. The layout takes 2 pixels more.
    for (const auto& [pixels, lines] : {std::pair{14, 1}, {13, 2}}) {
        SCOPED_TRACE(pixels);
        // Halfway between the widths of two neighbouring sizes, so small rounding in the layout
        // can't tip the result to the other one.
        const qreal width = (advance(pixels) + advance(pixels + 1)) / 2 + 2;
        Node* label = stage.load(QString(R"(Label { size: 20; width: %1; text: "%2" })").arg(width).arg(word).toUtf8());
        stage.frames();
        const auto* text = label->findChild<QQuickText*>();
        EXPECT_EQ(text->font().pixelSize(), 14);
        EXPECT_EQ(text->lineCount(), lines);
        // A label of one line that shrinks to fit stops there too, and cuts the rest off.
        Node* line = stage.load(QString(R"(Label { size: 20; width: %1; maxLines: 1; shrinks: true; text: "%2" })")
                                    .arg(width)
                                    .arg(word)
                                    .toUtf8());
        stage.frames();
        // Where the word would need a second line, a label of one line has to cut it; where it
        // fits, nothing is cut.
        EXPECT_EQ(line->findChild<QQuickText*>()->truncated(), lines > 1);
    }
    // At the edges of the room that each size takes.
    for (const auto& [width, pixels] :
         {std::pair{advance(14) + 2.1, 14}, {advance(15) + 1.9, 14}, {advance(15) + 2.5, 15}}) {
        SCOPED_TRACE(width);
        Node* label = stage.load(QString(R"(Label { size: 20; width: %1; text: "%2" })").arg(width).arg(word).toUtf8());
        stage.frames();
        EXPECT_EQ(label->findChild<QQuickText*>()->font().pixelSize(), pixels);
    }
}

TEST_F(Widgets, FieldTakesWhatItsContentAllowsAndEndsOnAPressElsewhere)
{
    auto* field =
        stage
            .load("InputField { name: 'field'; width: 200; height: 44; content: InputField.Digits; characterLimit: 4 }")
            ->component<InputField>();
    const QSignalSpy ends(field, &InputField::editEnded);
    // The letter and the space are dropped and do not use up the limit, so 12345 is left and its
    // first four digits stay.
    stage.type("field", "1a2 345");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_TRUE(field->isSelected());
    // Outside the field, which is 200 by 44, so the press ends the editing and is reported once.
    stage.tapAt({300, 300});
    EXPECT_FALSE(field->isSelected());
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(Widgets, PictureDrawsEachOfItsTypes)
{
    // A red frame 2 pixels wide around a blue middle of 2 by 2. Drawn at 60 by 60, one pixel
    // becomes 10, so the blue spans 20 to 40 unless the type says otherwise.
    QImage framed(6, 6, QImage::Format_RGB32);
    framed.fill(Qt::red);
    for (const QPoint centre : {QPoint(2, 2), QPoint(2, 3), QPoint(3, 2), QPoint(3, 3)})
        framed.setPixelColor(centre, Qt::blue);
    // Lime multiplies blue to black. Sliced keeps its border at 2, so y 5 is already blue where
    // plain stretching shows red. Tiled repeats every 6 pixels, so 30 falls on the first, red
    // pixel of a tile. White is the background: outside the rounded corner, in the centre left
    // out, and past the quarter that is filled.
    const struct {
        const char* look;
        QPoint point;
        QColor color;
    } cases[] = {
        {"", {30, 30}, Qt::blue},
        {"color: 'lime'", {30, 30}, Qt::black},
        {"radius: 20", {1, 1}, Qt::white},
        {"type: Picture.Sliced; border: 2", {30, 5}, Qt::blue},
        {"type: Picture.Sliced; border: 2; fillCenter: false", {30, 30}, Qt::white},
        {"type: Picture.Tiled", {30, 30}, Qt::red},
        {"type: Picture.Filled; fillAmount: 0.25", {30, 30}, Qt::white},
    };
    for (const auto& [look, point, color] : cases) {
        Node* node = stage.load(QByteArray("Picture { width: 60; height: 60; ") + look + "}");
        node->component<Picture>()->setTexture(framed);
        EXPECT_EQ(stage.grab().pixelColor(point).name(), color.name()) << look;
        // Taken away before the next case, which is grabbed at the same place and might otherwise
        // show this picture through its empty parts.
        node->destroy();
    }
}

TEST_F(Widgets, APictureReadsItsFileWhenFirstSeen)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("dish.png");
    Node* screen = stage.load("Node { active: false; width: 60; height: 60; Picture { width: 60; height: 60 } }");
    auto* picture = screen->findChild<Picture*>();
    // Set while the screen is hidden, before the file is there: nothing is read yet.
    picture->setSource(path);
    // A source that has been set counts as a texture until a read proves otherwise, even with no
    // file there yet.
    EXPECT_TRUE(picture->hasTexture());
    QImage blue(6, 6, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path));

    screen->show();
    EXPECT_EQ(stage.grab().pixelColor(30, 30).name(), QColor(Qt::blue).name());

    // A file that is not a picture shows as none once seen, and says so.
    const QSignalSpy changes(picture, &Picture::textureChanged);
    screen->hide();
    picture->setSource(folder.filePath("missing.png"));
    EXPECT_TRUE(picture->hasTexture());
    screen->show();
    EXPECT_FALSE(picture->hasTexture());
    // Two changes are told of, which fits the new source and then the loss of the texture when the
    // screen is shown.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(stage.grab().pixelColor(30, 30).name(), QColor(Qt::white).name());
}

TEST(SharedImages, KeepsOneCopyOfEachAndDropsTheLeastRecentUnheldPastItsCeiling)
{
    const auto filled = [](const QColor& color) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(color);
        return image;
    };
    // Room for three pictures: 10 by 10 pixels of 4 bytes are 400 bytes, so the ceiling is 1200.
    SharedImages images(3 * filled(Qt::red).sizeInBytes());
    // Looking a picture up counts as using it, so this changes which one goes next. Call it after
    // the sharing whose effect it checks.
    const auto kept = [&images](const char* key) { return !images.find(key).image.isNull(); };
    // Copies of a QImage share their pixels, so this variable is what keeps the picture held.
    QImage held = images.share("held", {filled(Qt::red), {}}).image;
    // The key decides and not the content: the blue image is put aside and the red one comes back,
    // at the same address.
    EXPECT_EQ(images.share("held", {filled(Qt::blue), {}}).image.constBits(), held.constBits());

    // A picture is used again when it is looked up or shared once more; sharing one past the ceiling drops another.
    for (const bool isSharedAgain : {false, true}) {
        SCOPED_TRACE(isSharedAgain ? "shared again" : "looked up");
        // Both rounds begin with the held picture alone, so the second does not inherit the order
        // of use of the first.
        images.forget([](const QString& key) { return key != "held"; });
        for (const char* key : {"b", "c", "d"})
            images.share(key, {filled(Qt::green), {}});
        // Using b moves it behind c and d, so c is next to go. Sharing e leaves b, c and d unheld
        // at 1200 bytes, just at the ceiling. Sharing f finds e unheld as well, 1600 bytes, and
        // drops c.
        isSharedAgain ? images.share("b", {filled(Qt::green), {}}) : images.find("b");
        // The one being shared is held by its sharer, so the fifth is the first to be past the ceiling.
        for (const char* key : {"e", "f"})
            images.share(key, {filled(Qt::green), {}});
        EXPECT_FALSE(kept("c")) << "the least recently used of those that nothing holds";
        for (const char* key : {"held", "b", "d", "e", "f"})
            EXPECT_TRUE(kept(key)) << key;
    }
    // The four unheld pictures do not count here, and the held one did not count towards the
    // ceiling above.
    EXPECT_EQ(images.weight().heldBytes, held.sizeInBytes());

    held = QImage();
    // Five pictures are unheld now and three fit. The last round looked up held first and b next,
    // so these two go, and d, e and f stay with 1200 bytes.
    images.trim();
    EXPECT_FALSE(kept("held"));
    EXPECT_EQ(images.weight().unheldBytes, 3 * filled(Qt::red).sizeInBytes());

    // After the start, only what is shown stays.
    const QImage shown = images.share("shown", {filled(Qt::red), {}}).image;
    // Drops even what is within the ceiling, unlike trim().
    images.forgetUnheld();
    EXPECT_EQ(images.weight().pictures, 1);
    EXPECT_TRUE(kept("shown"));
}

TEST_F(Widgets, PicturesOfOneFileShowOneCopyAndLetGoOfItWhenHidden)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("logo.png");
    QImage blue(6, 6, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path));
    Node* screen = stage.load("Node { width: 60; height: 60; Picture {} Picture {} Picture {} }");
    // Addresses of pixel data: one entry after three pictures means that all three share one copy.
    // constBits() is used because bits() would make a copy of its own.
    QSet<const uchar*> copies;
    for (Picture* picture : screen->findChildren<Picture*>()) {
        picture->setSource(path);
        copies.insert(picture->texture().constBits());
    }
    EXPECT_EQ(copies.size(), 1);
    stage.grab();
    // The copy counts once, at 6 by 6 pixels of 4 bytes or 144 bytes, however many pictures show
    // it.
    EXPECT_EQ(SharedImages::instance().weight().heldBytes, blue.sizeInBytes());

    screen->hide();
    // The grab draws a frame after the hiding, and by then the pictures must have let go of their
    // copy.
    stage.grab();
    EXPECT_EQ(SharedImages::instance().weight().heldBytes, 0);
    screen->show();
    // The store has kept the copy that nothing held, so showing the screen again brings back the
    // same address without a second copy.
    EXPECT_EQ(screen->findChild<Picture*>()->texture().constBits(), *copies.begin());
}
