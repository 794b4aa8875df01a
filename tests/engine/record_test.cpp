#include "engine/data/record.h"

namespace {
struct Line {
    int id = -1;
    RECORD(id)
};

struct Answer {
    bool error = false;
    int count = 7;
    double price = 0;
    QString text;
    QList<Line> lines;
    std::optional<Line> default_;
    RECORD(error, count, price, text, lines, default_)
};

Answer read(const char* text)
{
    return json::parse<Answer>(QByteArray(text)).value();
}
} // namespace

TEST(Records, AnErrorInAnySpellingIsAnError)
{
    for (const char* text : {R"({"error":1})", R"({"error":"1"})", R"({"error":true})", R"({"error":"True"})"})
        EXPECT_TRUE(read(text).error) << text;
    for (const char* text : {R"({"error":0})", R"({"error":"0"})", R"({"error":null})", "{}"})
        EXPECT_FALSE(read(text).error) << text;
}

TEST(Records, NumbersAndTextsStandInForEachOther)
{
    const Answer answer = read(R"({"count":"12","price":"1,5","text":1234567.25})");
    EXPECT_EQ(answer.count, 12);
    EXPECT_EQ(answer.price, 1.5);
    EXPECT_EQ(answer.text, "1234567.25");
}

TEST(Records, WrongShapesLeaveTheDefaults)
{
    const Answer answer = read(R"({"count":1e30,"price":"nan","text":[],"lines":[null,5,{"id":{}}],"default":3})");
    EXPECT_EQ(json::toText(answer),
              R"({"count":7,"default":null,"error":false,"lines":[{"id":-1}],"price":0,"text":""})");
    for (const char* text : {"", "[]", "<html>"})
        EXPECT_FALSE(json::parse<Answer>(QByteArray(text))) << text;
}
