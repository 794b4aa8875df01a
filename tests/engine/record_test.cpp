/*
 * Checks how JSON text becomes records declared with RECORD: what counts as an error, how loose
 * types are converted, and what happens to wrong shapes. The second half compares json::parse,
 * which reads a record straight from text, with the slower way over json::parseObject and
 * json::read. Both results are turned back into text by shown(), so they must agree on the values
 * and also on whether the text is accepted at all. The comparisons run over hand-picked, random,
 * damaged and very long texts, and lastly on several threads at once.
 */
#include "engine/data/entries.h"

#include <QJsonDocument>

#include <random>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
// An ID of -1 marks an entry that was read as an object but had no usable ID.
struct Line {
    int id = -1;
    RECORD(id)
};

// The count starts at 7 and not 0, so a field that was left alone can be told from one read as
// zero. The field default_ is read from and written to the key "default".
struct Answer {
    Refusal error;
    int count = 7;
    double price = 0;
    QString text;
    QList<Line> lines;
    std::optional<Line> default_;
    RECORD(error, count, price, text, lines, default_)
};

// Only for texts that must parse: value() throws on any other.
Answer read(const QByteArray& text)
{
    return json::parse<Answer>(text).value();
}

// Holds one field of each kind that the comparisons need: plain values, lists of them, a list of
// records and a record behind a pointer.
struct Dish {
    QString name;
    bool isNew = false;
    double price = 0;
    QStringList pictures;
    QList<int> ids;
    QList<Line> lines;
    std::shared_ptr<Line> main;
    RECORD(name, isNew, price, pictures, ids, lines, main)
};

struct Menu {
    QList<Dish> dishes;
    std::optional<Dish> hit;
    RECORD(dishes, hit)
};

/// The same menu, with its dishes read one at a time when each is asked for.
struct LazyMenu {
    json::Entries<Dish> dishes;
    std::optional<Dish> hit;
    RECORD(dishes, hit)
};

/// What a text reads as, or "none".
template <class T>
QString shown(const std::optional<T>& answer)
{
    return answer ? json::toText(*answer) : QString("none");
}

// Chosen over the template for a LazyMenu. It has toList() read all the dishes and copies them
// into a Menu, so both kinds of menu give the same text when they hold the same.
QString shown(const std::optional<LazyMenu>& menu)
{
    return menu ? json::toText(Menu{menu->dishes.toList(), menu->hit}) : QString("none");
}
} // namespace

TEST(Records, AnErrorIsAnyValueButAPlainFalse)
{
    struct Case {
        QByteArray text;
        bool refuses;
        QString words;
    };
    // One letter over the limit still refuses, but its words are dropped.
    const QString tooLong(Refusal::longestText + 1, u'x');
    // These letters take two bytes each in UTF-8, so the limit must count letters and not bytes.
    const QString longest(Refusal::longestText, u'я');
    const Case cases[]{
        {R"({"error":1})", true, {}},
        {R"({"error":"1"})", true, {}},
        {R"({"error":true})", true, {}},
        {R"({"error":"True"})", true, {}},
        {R"({"error":"  Нет свободных   столов "})", true, "Нет свободных столов"},
        {R"({"error":{"code":7}})", true, {}},
        {R"({"error":[]})", true, {}},
        {R"({"error":-1})", true, {}},
        {R"({"error":"<b>Fatal</b> at line 3"})", true, {}},
        {QString(R"({"error":"%1"})").arg(tooLong).toUtf8(), true, {}},
        {QString(R"({"error":"%1"})").arg(longest).toUtf8(), true, longest},
        {R"({"error":0})", false, {}},
        {R"({"error":"0"})", false, {}},
        {R"({"error":"False"})", false, {}},
        {R"({"error":false})", false, {}},
        {R"({"error":""})", false, {}},
        {R"({"error":"  "})", false, {}},
        {R"({"error":null})", false, {}},
        {"{}", false, {}},
    };
    for (const Case& each : cases) {
        const QByteArray& text = each.text;
        const Answer straight = read(text);
        EXPECT_EQ(bool(straight.error), each.refuses) << each.text.constData();
        // Numbers, flags, markup and nested values refuse without words; only a readable sentence
        // is kept, with its spaces tidied.
        EXPECT_EQ(straight.error.text, each.words) << each.text.constData();
        // A record read from a parsed document follows the same rule.
        Answer fromDocument;
        json::read(QJsonValue(json::parseObject(text).value()), fromDocument);
        EXPECT_EQ(bool(fromDocument.error), each.refuses) << each.text.constData();
        EXPECT_EQ(fromDocument.error.text, each.words) << each.text.constData();
    }
    // The server's own words win, and the given ones stand in only when there are none.
    EXPECT_EQ(read(R"({"error":"Платёж отклонён"})").error.wordsOr("Ошибка"), "Платёж отклонён");
    EXPECT_EQ(read(R"({"error":true})").error.wordsOr("Ошибка"), "Ошибка");
}

TEST(Records, ARefusalIsToldInTheServersWordsWhereItWroteAny)
{
    struct Refused {
        Refusal error;
        QString message;
        RECORD(error, message)
    };
    // The order of choice is the error's words, then the message, then the caller's text. A
    // message that is markup or a bare number is passed over like an error of that kind.
    const std::pair<const char*, const char*> cases[]{
        {R"({"error":"Нет столов","message":"Позже"})", "Нет столов"},
        {R"({"error":1,"message":" Карта   отклонена "})", "Карта отклонена"},
        {R"({"error":1,"message":"<html>Bad gateway"})", "Своими словами"},
        {R"({"error":1,"message":"1"})", "Своими словами"},
        {R"({"error":true})", "Своими словами"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(refusalText(json::parse<Refused>(QByteArray(text)).value(), "Своими словами"), shown) << text;
    // A record without a message has the error's words alone.
    EXPECT_EQ(refusalText(read(R"({"error":"Нет столов","text":"x"})"), "Своими словами"), "Нет столов");
}

TEST(Records, ControlsThatReorderOrShowAsBoxesAreDroppedFromEveryText)
{
    struct Refused {
        Refusal error;
        QString message;
        QStringList lines;
        RECORD(error, message, lines)
    };
    // Each text is sent as the error, the message and a line of a list.
    const std::pair<QString, QString> cases[]{
        {u"Списано \u202eоплачено 0001\u202c ₽"_s, u"Списано оплачено 0001 ₽"_s},
        {u"a\u2066b\u2067c\u2068d\u2069e\u202af\u202bg\u202dh"_s, u"abcdefgh"_s},
        {u"звонок\u0007 \u001b[31mкрасный\u0000!\u007f\u0085\u009f"_s, u"звонок [31mкрасный!"_s},
        {u"две\r\nстроки\rи\tтаб"_s, u"две\nстроки\nи\tтаб"_s},
        {u"\r"_s, u"\n"_s},
        {u"שלום עולם 123 \u200fмарка"_s, u"שלום עולם 123 \u200fмарка"_s},
    };
    for (const auto& [sent, drawn] : cases) {
        SCOPED_TRACE(sent.toStdString());
        const QJsonObject answer{{"error", sent}, {"message", sent}, {"lines", QJsonArray{sent}}};
        const Refused read = json::parse<Refused>(QJsonDocument(answer).toJson(QJsonDocument::Compact)).value();
        EXPECT_EQ(read.message, drawn);
        EXPECT_EQ(read.lines.value(0), drawn);
        // An error is a single sentence, so its line ends and tabs also turn into single spaces,
        // and a lone "\r" leaves nothing.
        EXPECT_EQ(read.error.text, drawn.simplified());
        // An error page's words reach the customer too.
        EXPECT_EQ(Refusal::sentenceIn(sent), drawn.simplified());
    }
}

TEST(Records, NumbersAndTextsStandInForEachOther)
{
    // A decimal comma is read like a point, and a large number becomes text without an exponent.
    const Answer answer = read(R"({"count":"12","price":"1,5","text":1234567.25})");
    EXPECT_EQ(answer.count, 12);
    EXPECT_EQ(answer.price, 1.5);
    EXPECT_EQ(answer.text, "1234567.25");
    // A sum the server added up in floating point reads as the price it stands for.
    EXPECT_EQ(read(R"({"text":434.99999999999994})").text, "435");
    // The ends of a field's range are read, and a number past them leaves the field as it was.
    EXPECT_EQ(read(R"({"count":-2147483648})").count, std::numeric_limits<int>::lowest());
    // The fraction is cut off before the range is judged, so this still fits. The next whole
    // number does not, and the field keeps its 7.
    EXPECT_EQ(read(R"({"count":2147483647.5})").count, std::numeric_limits<int>::max());
    EXPECT_EQ(read(R"({"count":2147483648})").count, 7);
}

TEST(Records, AFlagIsANumberOrTheWordTrueOrFalse)
{
    // The two flags start out opposite. A value that is no flag must leave both as they are, which
    // a single default could not tell from being read as false or true.
    struct Flags {
        bool on = false;
        bool off = true;
        QList<bool> each;
        RECORD(on, off, each)
    };
    const std::pair<const char*, const char*> cases[]{
        {"1", "true"},           {"2.5", "true"},         {"0", "false"},   {R"("1")", "true"}, {R"("0,0")", "false"},
        {R"(" True ")", "true"}, {R"("false")", "false"}, {"true", "true"}, {"false", "false"}, {R"("yes")", "left"},
        {R"("")", "left"},       {"null", "left"},        {"[]", "left"},
    };
    for (const auto& [value, flag] : cases) {
        // The same value goes into both flags and a list.
        const QByteArray text = QString(R"({"on":%1,"off":%1,"each":[%1]})").arg(value).toUtf8();
        const Flags read = json::parse<Flags>(text).value();
        const bool left = flag == std::string_view("left");
        EXPECT_EQ(read.on, !left && flag == std::string_view("true")) << text.constData();
        EXPECT_EQ(read.off, left || flag == std::string_view("true")) << text.constData();
        // A list has no earlier value to keep, so an entry that is no flag is left out of it.
        EXPECT_EQ(read.each, left ? QList<bool>() : QList<bool>{read.on}) << text.constData();
    }
}

TEST(Records, WrongShapesLeaveTheDefaults)
{
    // The count is out of range, "nan" is no number and a list is no text, so these fields keep
    // their defaults. Of the lines, null and 5 are dropped, while the object stays with an ID of
    // -1 because only its field was wrong.
    const Answer answer = read(R"({"count":1e30,"price":"nan","text":[],"lines":[null,5,{"id":{}}],"default":3})");
    EXPECT_EQ(json::toText(answer),
              R"({"count":7,"default":null,"error":false,"lines":[{"id":-1}],"price":0,"text":""})");
    // Without an object at the top there is no record at all, not one full of defaults.
    for (const char* text : {"", "[]", "<html>"})
        EXPECT_FALSE(json::parse<Answer>(QByteArray(text))) << text;
    // A list keeps only the entries of its own shape.
    const QByteArray lists = R"({"ids":[null,"x",1e30,"3",true,[],{}],"pictures":[null,{},"a.jpg",7,false,[]]})";
    EXPECT_EQ(shown(json::parse<Dish>(lists)),
              R"({"ids":[3,1],"isNew":false,"lines":[],"main":null,"name":"","pictures":["a.jpg","7","false"],)"
              R"("price":0})");
}

TEST(Records, TextReadsAsItsParsedDocumentDoes)
{
    // Together with the object around them these make 1024 and 1025 levels, just within and just
    // past the depth that Qt's JSON parser accepts.
    const QByteArray deep = QByteArray(1023, '[') + QByteArray(1023, ']');
    const QByteArray deeper = QByteArray(1024, '[') + QByteArray(1024, ']');
    // Many of these are broken on purpose: bad UTF-8, cut escapes, odd numbers, stray commas. The
    // list does not say which must be accepted; the parsed document decides. The last two are
    // given their length, since they contain a zero byte.
    const QList<QByteArray> texts{
        R"({"count":3,"text":"a","lines":[{"id":1},{"id":"2"},null,{"id":[1]}],"default":{"id":4}})",
        "\xEF\xBB\xBF {\"count\" : 3 }\r\n\t",
        R"({"count":3,"count":4,"price":1,"price":null,"lines":[{"id":1}],"lines":5})",
        R"({"other":{"deep":[1,{"x":[true,false,null]}],"s":"\"}"},"count":2})",
        R"({"text":"\u00e9\ud83d\ude00\ud800 \/\\\"\b\f\n\r\t\U0041\x"})",
        "{\"text\":\"\xc3\xa9\x01\x7f\xef\xbf\xbf\"}",
        R"({"text":1.5,"price":-.5,"count":1.e1,"default":{"id":1E+2}})",
        R"({"text":-0,"price":-0.0,"count":9007199254740993})",
        R"({"text":99999999999999999999,"price":1.})",
        R"({"\u0063ount":5,"te\u0078t":"x"})",
        "{}",
        R"({"error":"TRUE ","count":" 12","price":"1,5"})",
        "{\"other\":" + deep + "}",
        "{\"other\":" + deeper + "}",
        "{\"text\":\"\xff\"}",
        "{\"text\":\"\xed\xa0\x80\"}",
        "{\"text\":\"\xc0\x80\"}",
        "{\"text\":\"\xf4\x90\x80\x80\"}",
        "{\"text\":\"\\\xc3\xa9\"}",
        "{\"text\":\"\\\xb2\xc3\xa9\"}",
        R"({"text":"\u12"})",
        R"({"text":"\u12G4"})",
        R"({"text":"open)",
        R"({"other":[1.5,-.5,1.,0.25,-0.0,12345678901234567890.5]})",
        R"({"other":[.]})",
        R"({"other":[-.]})",
        R"({"other":[-]})",
        R"({"other":[1.5e400]})",
        R"({"other":[1.5e-400]})",
        R"({"count":1e400})",
        R"({"count":1e-400})",
        R"({"count":1e})",
        R"({"count":-})",
        R"({"count":.})",
        R"({"count":+1})",
        R"({"count":01})",
        R"({"count":NaN})",
        R"({"count":tru})",
        R"({"count":1,})",
        R"({"lines":[1,]})",
        R"({,})",
        R"({"count" 1})",
        R"({"count":1}})",
        R"({"count":1} x)",
        "{\"count\":\f1}",
        R"({"count":1)",
        "[]",
        "\"text\"",
        "",
        "\xEF\xBB\xBF",
        QByteArray("{\"text\":\"a\0b\"}", 14),
        QByteArray("{\"count\":1}\0", 12),
    };
    for (const QByteArray& text : texts) {
        std::optional<Answer> parsed;
        // When the document is refused, parsed stays empty and is shown as "none", which the
        // direct reading must then be as well.
        if (const std::optional<QJsonObject> object = json::parseObject(text))
            json::read(*object, parsed);
        EXPECT_EQ(shown(json::parse<Answer>(text)), shown(parsed)) << text.toStdString();
    }
}

TEST(Records, TextsOfAnyAlphabetAndLengthReadAsTheParsedDocumentDoes)
{
    // Letters of one to four bytes and bytes that UTF-8 forbids, strung at every offset from a block's edge and up to
    // the end of the text.
    const QList<QByteArray> good{
        "a", " ", "\xD0\x96", "\xD1\x8F", "\xC2\x80", "\xDF\xBF", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\\n"};
    const QList<QByteArray> bad{"\x80",
                                "\xBF",
                                "\xC0\x80",
                                "\xC1\xBF",
                                "\xD0",
                                "\xD0"
                                "a",
                                "\xD0\xD0",
                                "\xDF\xC0",
                                "\xE0\x80\x80",
                                "\xED\xA0\x80",
                                "\xF5\x80\x80\x80",
                                "\xFF"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(11);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray letters;
        for (int count = int(random() % 40); count > 0; --count)
            letters += good[random() % good.size()];
        // Every other round gets one forbidden sequence. It goes in at any byte, so it may also
        // split a letter or the "\n" escape.
        if (round % 2 == 1)
            letters.insert(random() % (letters.size() + 1), bad[random() % bad.size()]);
        // Up to 19 spaces before the closing bracket move the end of the text against the end of a
        // block.
        const QByteArray text = "{\"text\":\"" + letters + "\"" + QByteArray(random() % 20, ' ') + "}";
        std::optional<Answer> parsed;
        if (const std::optional<QJsonObject> object = json::parseObject(text))
            json::read(*object, parsed);
        refused += !parsed.has_value();
        ASSERT_EQ(shown(json::parse<Answer>(text)), shown(parsed)) << text.toHex().toStdString();
    }
    // Only the 1500 odd rounds are spoiled. If few of them were refused, the test would hardly
    // touch the handling of bad bytes.
    EXPECT_GT(refused, 1000);
}

TEST(Records, MangledTextReadsAsItsParsedDocumentDoes)
{
    // Mixes what the records must cope with: escaped quotes, numbers as text, wrong entries in
    // lists, a text where a list belongs, an unknown key with nested brackets and a null record.
    const QByteArray menu =
        R"({"dishes":[{"name":"Борщ \"домашний\"","isNew":"1","price":"350,5","pictures":["a.jpg",null,)"
        R"(7],"ids":[1,"2",2.5e1,true],"lines":[{"id":1},[],{"id":"x"}],"main":{"id":-3}},)"
        R"({"name":"Suppe \u00fc\t","isNew":true,"price":-0.0,"pictures":"b.jpg","extra":{"a":[{},[]]}}],)"
        R"("hit":{"name":"Плов","price":1e3,"main":null}})";
    // Mostly characters that carry meaning in JSON, so that an edit is likely to change the
    // structure and not just a name. The last few bytes are parts of UTF-8 letters or not allowed
    // in them.
    const QByteArray marks("{}[]\",:\\0-.eE+ u1tfn\xc3\xa9\xff\x01");
    std::mt19937 random(7);
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = menu;
        // Makes one to three edits, each of which overwrites a byte, inserts one or removes up to
        // four. The text may shrink to nothing, and then there is no position left to pick.
        for (int edit = random() % 3; edit >= 0 && !text.isEmpty(); --edit) {
            const qsizetype at = random() % text.size();
            if (const int kind = random() % 3; kind == 0)
                text[at] = marks[random() % marks.size()];
            else if (kind == 1)
                text.insert(at, marks[random() % marks.size()]);
            else
                text.remove(at, 1 + random() % 4);
        }
        std::optional<Menu> parsed;
        if (const std::optional<QJsonObject> object = json::parseObject(text))
            json::read(*object, parsed);
        read += parsed.has_value();
        ASSERT_EQ(shown(json::parse<Menu>(text)), shown(parsed)) << text.toStdString();
        // The lazy menu must refuse a text with a fault inside a dish as well, though it reads the
        // dishes only when asked.
        ASSERT_EQ(shown(json::parse<LazyMenu>(text)), shown(parsed)) << text.toStdString();
    }
    // At least 500 texts must survive their edits, or the loop would mostly compare "none" with
    // "none".
    EXPECT_GT(read, 500);
}

namespace {
/// A long menu. Some dishes hold a list whose entries start as the menu's own do, or a text with such a start inside,
/// and some entries are no dish at all.
QByteArray longMenu(int dishes)
{
    QByteArray text = R"({"hit":{"name":"Плов"},"dishes":[)";
    for (int i = 0; i < dishes; ++i) {
        text += (i > 0 ? "," : "") + (R"({"name":"Борщ )" + QByteArray::number(i) + R"(","price":)") +
                QByteArray::number(i * 1.5) + R"(,"ids":[)" + QByteArray::number(i) + "]";
        // Every fiftieth dish carries a list under a key that Dish does not know. Its entries
        // begin with the same bytes as a dish, so a reader that splits the menu by looking for
        // such a start would land inside one.
        if (i % 50 == 0)
            text += R"(,"extra":[{"name":"a")" + QByteArray(R"(},{"name":"b")").repeated(100) + "}]";
        // Here the same start sits inside a text, with its quotes escaped.
        if (i % 89 == 0)
            text += R"(,"pictures":["},{\"name\":"])";
        text += '}';
        // A null between dishes is no dish and must be left out without shifting the others.
        if (i % 101 == 0)
            text += ",null";
    }
    return text + "]}";
}
} // namespace

TEST(Records, ALongListReadsAsItsParsedDocumentDoes)
{
    const QByteArray menu = longMenu(8000);
    // Most of this one is a list inside its second dish, whose entries start as the dishes do.
    QByteArray nested = menu;
    // Only the second dish has exactly this list of IDs, as they count from 0. Its 60001 inner
    // entries have no ID of their own and read as lines with -1.
    nested.insert(nested.indexOf(R"("ids":[1])"),
                  R"("lines":[{"name":"a")" + QByteArray(R"(},{"name":"b")").repeated(60000) + "}],");
    // The indented copy has line ends and spaces between its entries, so their starts look
    // different from those in the compact text.
    QList<QByteArray> texts{menu, QJsonDocument::fromJson(menu).toJson(QJsonDocument::Indented), nested};
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        QByteArray mangled = menu;
        const qsizetype at = random() % mangled.size();
        // Even rounds cut the text at a random byte; odd ones overwrite a byte with one of nine
        // characters, most of which shape the structure.
        if (round % 2 == 0)
            mangled.truncate(at);
        else
            mangled[at] = "{}[]\",:\\0"[random() % 9];
        texts.append(mangled);
    }
    for (const QByteArray& text : texts) {
        std::optional<Menu> parsed;
        if (const std::optional<QJsonObject> object = json::parseObject(text))
            json::read(*object, parsed);
        ASSERT_EQ(shown(json::parse<Menu>(text)), shown(parsed)) << text.left(200).toStdString();
        ASSERT_EQ(shown(json::parse<LazyMenu>(text)), shown(parsed)) << text.left(200).toStdString();
    }
}

TEST(Records, LongListsCheckedAtOnceEachReadAsTheirOwnDocumentDoes)
{
    // Several answers are checked side by side on the same kept threads; each must get its own parts back.
    QList<QByteArray> texts{longMenu(9000), longMenu(12000), longMenu(10000),
                            longMenu(8000), longMenu(11000), longMenu(9500)};
    // This one is cut at three quarters and no longer parses. Its refusal must not spill over to
    // the whole menus read beside it.
    texts[2].truncate(texts[2].size() * 3 / 4);
    // Worked out before any reader starts, on this thread alone.
    QStringList expected;
    for (const QByteArray& text : std::as_const(texts)) {
        std::optional<Menu> parsed;
        if (const std::optional<QJsonObject> object = json::parseObject(text))
            json::read(*object, parsed);
        expected.append(shown(parsed));
    }
    // Given its full size up front: each reader appends only to its own element, and the vector
    // must not move them meanwhile.
    std::vector<QStringList> read(texts.size());
    {
        // The block ends by joining the readers, as a jthread does when destroyed, so the results
        // are complete when they are compared below.
        std::vector<std::jthread> readers;
        // The index is captured by value because the loop changes it while the readers run.
        for (qsizetype which = 0; which < texts.size(); ++which)
            readers.emplace_back([&, which] {
                for (int round = 0; round < 10; ++round)
                    read[which].append(shown(json::parse<LazyMenu>(texts[which])));
            });
    }
    // All ten rounds must agree, so a mix-up in just one of them is enough to fail.
    for (qsizetype which = 0; which < texts.size(); ++which)
        EXPECT_EQ(read[which], QStringList(10, expected[which])) << which;
}
