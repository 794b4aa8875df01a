/*
 * Checks how a brand's settings reach the scene, and the helpers around them that read brand
 * folders, parse the command line and format numbers and words. The scene tests load a small piece
 * of markup and look at what its components made of the settings; the others call plain functions.
 * readBrand() and Options::parse() return either the finished value or a QString naming the
 * problem, so std::get on the wrong alternative throws and fails the test.
 */
#include "app/brands.h"
#include "app/options.h"
#include "engine/data/record.h"
#include "foundation/settings/business_kind.h"
#include "foundation/settings/universal_settings.h"
#include "foundation/text/formats.h"
#include "support/app.h"

#include <QDir>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Settings, MissingKeywordIsReportedAndLeavesTheBindingAsItWas)
{
    App app;
    // Has to exist before load(), since the missing keyword is reported while the scene is being
    // built.
    const Stage::ExpectedWarnings missing("No such keyword");
    Node* node = app.load(R"(Node { name: "Outer"
        UniversalSettings {
            settingColor: [SettingColor { keyword: "nothing" }, SettingColor { keyword: "accent" }]
            settingGraphicColor: SettingGraphicColor { keyword: "page"; targetGraphic: inner } }
        Graphic { id: inner; name: "Inner" } })");
    const auto* settings = node->component<UniversalSettings>();
    EXPECT_EQ(settings->GetSetting<SettingColor>("nothing")->targetColor, Qt::white);
    EXPECT_NE(settings->GetSetting<SettingColor>("accent")->targetColor, Qt::white);
    // Keywords are looked up by type: "accent" exists among the colours but not among the
    // SettingBools, so the result is null.
    EXPECT_EQ(settings->GetSetting<SettingBools>("accent"), nullptr);
    EXPECT_TRUE(App::log().contains(R"(No such keyword "nothing" in class "SettingColor")"));
    // A bound keyword is recorded with the full path of its target, starting at the canvas.
    EXPECT_EQ(settings->settings().allSceneobjects.value("page"), "/Canvas/Outer/Inner");
    EXPECT_FALSE(settings->settings().allSceneobjects.contains("nothing"));
}

TEST(Settings, ALayoutRectangleTakesItsDepthFromTheLocalPositionAndItsPlaceFromTheAnchors)
{
    App app({.editBrand = [](BrandFolder& brand) {
        SettingScriptableLayoutRect rect{{"raised"}};
        // Only the depth, 3, may be taken from here. The 40 and -30 differ from the anchored
        // position on purpose, so that using the wrong pair would show.
        rect.local_position = {40, -30, 3};
        rect.local_scale = {1, 1};
        rect.anchored_position = {12, -8};
        rect.size_delta = {50, 20};
        rect.anchor_min = rect.anchor_max = rect.pivot = {0, 1};
        brand.settings.settingsLayoutRect.prepend(rect);
    }});
    app.load(R"(Node { width: 200; height: 100
        UniversalSettings { settingsLayoutRect: SettingLayoutRect { keyword: "raised"; targetObject: inner } }
        Node { id: inner; name: "Inner" } })");
    const Node& inner = *app.node("Inner");
    // Anchors and pivot at (0, 1) mean the parent's top left corner. The settings count y upwards
    // and the scene downwards, so (12, -8) lands at (12, 8).
    EXPECT_EQ(QRectF(inner.position(), inner.size()), QRectF(12, 8, 50, 20));
    EXPECT_EQ(inner.z(), 3);
}

TEST(Settings, EqualColoursAreChangedTogether)
{
    SettingsScriptable asset;
    // The two reds collapse into one entry with the keywords a and c, and blue keeps its own. The
    // two equal integers below stay separate, as only equal colours are grouped.
    asset.settingsColors = {{{"a"}, Qt::red}, {{"b"}, Qt::blue}, {{"c"}, Qt::red}};
    asset.settingsInts = {{{"one"}, 1}, {{"other"}, 1}};
    asset.settingsStrings = {{{"text"}, ""}};
    asset.GetUniqueValues();
    EXPECT_EQ(asset.settingsIntsUnique.size(), 2);
    ASSERT_THAT(asset.settingsColorsUnique[0].keywordList, ElementsAre("a", "c"));

    // Changes the shared entry only. SaveUniqueValues() then writes it back to both a and c, which
    // is why c turns green while b stays blue.
    asset.settingsColorsUnique[0].targetColor = Qt::green;
    asset.SaveUniqueValues();
    EXPECT_EQ(asset.settingsColors[1].targetColor, Qt::blue);
    EXPECT_EQ(asset.settingsColors[2].targetColor, Qt::green);
    EXPECT_TRUE(asset.ContainsKeyword("c"));
    EXPECT_FALSE(asset.ContainsKeyword("text"));
}

TEST(Settings, WordFormsFollowTheKindOfBusinessAndTheLanguage)
{
    App app;
    auto* mod =
        app.load("Node { ModGetValue {} Label { name: 'Title'; TextSetPattern { pattern: '{Select} {form4}!' } } }")
            ->component<ModGetValue>();
    // Indexed by the kind of business, with the four forms joined by bars. The last kind has no
    // words, so only the bars remain.
    const char* forms[] = {"Рестораны|В ресторане|Ресторан|ресторана", "Кафе|Бриндова|Кафе|кафе",
                           "Рестораны|Самовывоз|Ресторан|ресторана", "Магазины|Самовывоз|Магазин|магазина", "|||"};
    for (int kind = 0; kind < 5; ++kind) {
        mod->restourantTextType.targetInt = kind;
        EXPECT_EQ(ModGetValue::GetFormByPattern("{form1}|{form2}|{form3}|{form4}"), forms[kind]);
    }
    // Changing the kind does not refill a label already drawn, which keeps its old word. The
    // language change does refill it, and then it speaks of a shop.
    mod->restourantTextType.targetInt = ModGetValue::Shop;
    EXPECT_EQ(app.textOf("Title"), "Выбор ресторана!");
    localisation().setLanguage("Kazakh");
    EXPECT_EQ(app.textOf("Title"), "Дүкенді таңдау");
}

TEST(Settings, BrandsCurrencyIsInEveryLanguage)
{
    App app({.brand = "cafe"});
    app.start();
    localisation().setLanguage("English");
    // moneyText() puts the sign straight after the number, while the localised sentence below has
    // a space of its own.
    EXPECT_EQ(moneyText(1234567.5), "1234567.5₸");
    EXPECT_EQ(localised("CreateOrder/ChangeCashDefault"), "5000 ₸");
}

TEST(Brands, AllHaveTheSameKeywordsAndNoTestAccount)
{
    const auto keywordsOf = [](const QString& name) {
        const auto brand = std::get<BrandFolder>(readBrand(name));
        EXPECT_EQ(brand.sceneValues.value("testAccountToken"), "") << name.toStdString();
        const QJsonObject stored = json::parseObject(*Files(brandsFolder()).read(name + "/settings.json")).value();
        QStringList keywords = brand.sceneValues.keys();
        // Gathers the keywords inside each kind, not the names of the kinds. QJsonObject keeps its
        // keys sorted, so the order in which a settings.json is written does not matter.
        for (const QJsonValue& kind : stored)
            keywords += kind.toObject().keys();
        return keywords;
    };
    EXPECT_EQ(keywordsOf("cafe"), keywordsOf("bistro"));
    EXPECT_EQ(keywordsOf("shop"), keywordsOf("bistro"));
}

TEST(Brands, BrokenFileIsNamed)
{
    const QTemporaryDir folder;
    // Overwrites the same settings.json each time and returns the problem. A folder that could be
    // read after all would make std::get throw.
    const auto problemWith = [&](const QByteArray& settings) {
        Files(folder.path()).write("settings.json", settings);
        return std::get<QString>(readBrand(folder.path())).toStdString();
    };
    EXPECT_THAT(problemWith("{"), HasSubstr("settings.json: "));
    EXPECT_THAT(problemWith(R"({"settingsColors":{"accent":"reddish"}})"), HasSubstr("accent: not a colour"));
    EXPECT_THAT(problemWith(R"({"settingsTextures":{"logo":"gone.png"}})"), HasSubstr("gone.png is missing"));
    // These settings are sound in their own folder, but here the files they name are absent.
    EXPECT_THAT(problemWith(*Files(brandsFolder()).read("bistro/settings.json")), HasSubstr("is missing"));
}

TEST(CommandLine, BadOptionIsNamed)
{
    for (const char* option : {"--colour", "--os=symbian", "--server=ftp://a/", "--server=http://api.example/",
                               "--position=north", "--brand", "stray"}) {
        const auto parsed = Options::parse({"tiffin", option});
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << option;
        // Strips the value and the dashes, so "--os=symbian" must be named in the message as "os".
        EXPECT_TRUE(std::get<QString>(parsed).contains(QString(option).section('=', 0, 0).remove('-'))) << option;
    }
    for (const char* server : {"--server=http://127.0.0.1:8080/", "--server=http://localhost/", "--server=https://a/"})
        EXPECT_TRUE(std::holds_alternative<Options>(Options::parse({"tiffin", server}))) << server;
}

TEST(Formats, PluralsRoundingAndPatterns)
{
    // The last two digits come before the last one: 21 takes the singular, but 111 ends in 11 and
    // takes the same form as 12.
    for (const auto& [count, word] :
         {std::pair{0, "блюд"}, {1, "блюдо"}, {4, "блюда"}, {12, "блюд"}, {21, "блюдо"}, {111, "блюд"}})
        EXPECT_EQ(GetDeclension(count, "блюдо", "блюда", "блюд"), word) << count;
    // 0.125 is exact in binary and so a true tie, which goes to the even digit: 0.12 and not 0.13.
    // The sum on the next line is slightly above 0.3, and the text must not show it.
    EXPECT_EQ(numberText(roundToEven(0.125, 2)), "0.12");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");

    // What is drawn of a number that is not there, or too large or small for plain digits.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double endless = std::numeric_limits<double>::infinity();
    // Not a number and both infinities give empty text, minus zero loses its sign, and very large
    // or small values are written out without an exponent.
    const QList<std::pair<double, QString>> numbers{
        {none, ""},
        {endless, ""},
        {-endless, ""},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {-1.5e16, "-15000000000000000"},
        {1e-7, "0.0000001"},
        {350.5, "350.5"},
    };
    for (const auto& [number, text] : numbers) {
        SCOPED_TRACE(number);
        EXPECT_EQ(numberText(number), text);
        EXPECT_EQ(bonusText(number), text.isEmpty() ? text : text + bonusSign) << "no sign after no number";
        EXPECT_EQ(bonusBalanceText(number, Qt::red).isEmpty(), text.isEmpty());
    }
    // Inserted text is not searched again, so the "{1}" put in for {0} stays as it is. A
    // placeholder without a value, {2}, is left alone.
    EXPECT_EQ(formatted("{0} {1} {2}", {"{1}", "b"}), "{1} b {2}");
}
