/*
 * Builds the story bundles from the "stories" content and records which ones the customer has
 * seen. markSeen adds to the set that bundleRecord reads, so a bundle is reported as seen from the
 * next list on. The brand's hasAdvancedStories flag decides how words reach the screen: advanced
 * stories get bare pictures with the texts sent beside them as options, and the others get
 * pictures chosen by language.
 */
#include "demo/requests/families.h"

#include <QJsonDocument>

namespace demo {
namespace {

/// The texts that an advanced story page lays over its picture.
QString slideOptions(const Call& call, const QJsonObject& slide)
{
    QJsonArray texts;
    int top = 88;
    // Each line of a text becomes an entry of its own, placed below the one before. A line moves
    // top down by five quarters of its size in whole numbers, 37 for size 30 and 20 for size 16,
    // and each block adds 10. After a title of one line at 88, the text therefore starts at 88 +
    // 37 + 10 = 135. An empty text still adds one blank entry, since split gives one empty part.
    const auto addLines = [&](const QString& key, int size, int weight) {
        for (const QString& line : call.text(slide[key]).split('\n')) {
            texts.append(QJsonObject{{"color", "#FFFFFF"},
                                     {"value", line},
                                     {"coords", QJsonArray{24, top}},
                                     {"fontSize", size},
                                     {"fontWeight", weight}});
            top += size * 5 / 4;
        }
        top += 10;
    };
    addLines("title", 30, 700);
    addLines("text", 16, 400);
    const QJsonObject options{{"grad", QJsonObject{{"label", "10%"}, {"value", 10}}}, {"textList", texts}};
    return QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact));
}

QString slidePicture(const Call& call, const QJsonObject& slide, const QString& lettering)
{
    return call.world.url + QString("pictures/slide/%1/%2.jpg").arg(lettering).arg(slide["id"].toInt());
}

QJsonObject bundleRecord(const Call& call, const QJsonObject& bundle)
{
    const bool isAdvanced = call.world.brand.hasAdvancedStories;
    const auto slideRecord = [&](const QJsonObject& slide) {
        // A video takes the place of the picture only; the thumbnail below remains a still, found
        // by the slide's id.
        const QString picture = slide.contains("video")
                                    ? call.world.url + "videos/" + slide["video"].toString()
                                    : slidePicture(call, slide, isAdvanced ? "bare" : call.language());
        return QJsonObject{{"id", slide["id"]},
                           {"picture", picture},
                           {"pictureThumbnail", slidePicture(call, slide, "bare")},
                           {"options", isAdvanced ? slideOptions(call, slide) : QString()}};
    };
    // A bundle without slides still gets a record: value(0) then gives an empty object, whose id
    // reads as 0 and whose text is missing.
    const QList<QJsonObject> slides = objects(bundle["slides"]);
    // Without a button this is an empty object, so the numbers taken from it below are 0 and the
    // address stays empty.
    const QJsonObject button = bundle["button"].toObject();
    const QString cover =
        QString("pictures/cover/%1/%2.jpg").arg(isAdvanced ? "bare" : call.language()).arg(bundle["id"].toInt());
    // The id serves as the order too, so renumbering a bundle also moves it. lastFrame is the bare
    // picture of the first slide.
    return {{"id", bundle["id"]},
            {"itemOrder", bundle["id"]},
            {"isSeen", call.customer.storiesSeen.contains(bundle["id"].toInt())},
            {"pictureThumbnail", call.world.url + cover},
            {"lastFrame", slidePicture(call, slides.value(0), "bare")},
            {"namePreview", call.text(bundle["name"])},
            {"titleTextBundle", call.text(bundle["name"])},
            {"textBundle", call.text(slides.value(0).value("text")).replace('\n', ' ')},
            {"categoryList", bundle["categories"]},
            {"org_id", button["kitchen"].toInt()},
            {"buttonText", call.text(button["text"])},
            {"buttonTypeAction", button["action"].toInt()},
            {"buttonActionItemID", button["item"].toInt()},
            {"buttonAction", button.contains("page") ? call.world.url + button["page"].toString() : QString()},
            {"stories", mapped(slides, slideRecord)}};
}

Reply homeStories(Call& call)
{
    return QJsonObject{{"supportLink", ""}, {"stories", storyBundles(call)}};
}

Reply markSeen(Call& call)
{
    // StorieID is a bundle's id, the same number that isSeen is looked up by, not the id of a
    // slide.
    call.customer.storiesSeen.insert(call.number("StorieID"));
    return done();
}

} // namespace

// Left outside the unnamed namespace so that handlers in other families can send the same list.
QJsonArray storyBundles(const Call& call)
{
    return mapped(objects(content("stories").value("bundles")),
                  [&](const QJsonObject& bundle) { return bundleRecord(call, bundle); });
}

Routes storyRoutes()
{
    return {{"POST", "NewApi/User/GetAllStories.php", homeStories},
            {"POST", "NewApi/User/SetStorieSeen.php", markSeen}};
}

} // namespace demo
