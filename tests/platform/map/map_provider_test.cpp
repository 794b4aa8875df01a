/*
 * Checks which tile address comes out of a brand's own settings, the chosen map type and the
 * server's answer. The fixture starts on the brand's "mapbox.map" type, each test feeds
 * loadSettings() some JSON, and address() shows the outcome for one fixed tile.
 */
#include "platform/map/map_provider.h"

#include <gmock/gmock.h>

namespace {

class MapProviderTest : public testing::Test {
protected:
    MapProviderTest() { provider.setMapType("mapbox.map"); }
    // Zoom 3, x 4, y 5: three different numbers, so swapped placeholders would show.
    QString address() const { return provider.source().address({3, 4, 5}).toString(QUrl::FullyEncoded); }

    MapProvider provider{QJsonObject{
        {"mapbox.map", QJsonObject{{"template", "https://brand.test/{z}/{x}/{y}?key={token}"}, {"token", "own"}}},
        {MapProvider::dayStyle, QJsonObject{{"template", "https://style.test/{z}/{x}/{y}"}}}}};
};

TEST_F(MapProviderTest, BothStylesDrawFromTheServersAnswerWhicheverCameFirst)
{
    provider.setMapType(MapProvider::nightStyle);
    provider.setMapType("mapbox.map");
    ASSERT_TRUE(provider.loadSettings(R"({"template": "http://server.test/{theme}/{z}/{x}/{y}?key={token}"})"));
    // The brand's token "own" is not lent to the server's template: without a token in the answer
    // the key stays empty.
    EXPECT_EQ(address(), "http://server.test/night/3/4/5?key=");

    provider.setMapType(MapProvider::dayStyle);
    EXPECT_EQ(address(), "http://server.test/day/3/4/5?key=");
}

TEST_F(MapProviderTest, ATokenAloneGoesEncodedIntoTheBrandsTemplate)
{
    ASSERT_TRUE(provider.loadSettings(R"({"token": "a&b{z}"})"));
    // Encoding keeps "&" from starting another query field and "{z}" from being replaced by the
    // zoom, 3.
    EXPECT_EQ(address(), "https://brand.test/3/4/5?key=a%26b%7Bz%7D");
}

TEST_F(MapProviderTest, AnUnusableAnswerLeavesTheTilesAsTheyWere)
{
    for (const char* type : {"mapbox.map", "unknown"}) {
        for (const char* text : {"", "<html>", "[1]", "{}", R"({"template": 1})", R"({"template": "http://a/{z}"})",
                                 R"({"template": "file://host/{z}/{x}/{y}"})"}) {
            provider.setMapType(type);
            EXPECT_FALSE(provider.loadSettings(text)) << text;
            EXPECT_EQ(address(), "https://brand.test/3/4/5?key=own") << text;
        }
    }
}

} // namespace
