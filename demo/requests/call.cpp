/*
 * Supplies what the request handlers share: language, names, picture addresses, time slots, framed
 * pages and the two standard short answers.
 */
#include "demo/requests/call.h"

#include "demo/drawing/art.h"

#include <algorithm>

namespace demo {

QString Call::language() const
{
    const QString asked = request.header("lang");
    // A missing or unknown language falls back to Russian.
    return asked == "kz" || asked == "en" ? asked : "ru";
}

QString Call::choiceName(const DeliveryChoice& choice) const
{
    // The place must be known before its name is looked up; otherwise the stored name is used.
    const bool isPlace =
        choice.type == DeliveryChoice::PickUp &&
        std::ranges::any_of(world.brand.places, [&](const Place& place) { return place.id == choice.placeId; });
    return isPlace ? text(world.brand.place(choice.placeId).name) : choice.name;
}

QString Call::picture(const QJsonValue& art) const
{
    return world.url + "pictures/" + Art::fromDescription(art.toString()).fileName();
}

QJsonArray Call::timeSlots(int days) const
{
    constexpr int opens = 10;
    constexpr int closes = 23;
    const QDateTime now = world.now();
    QJsonArray times;
    for (int day = 0; day < days; ++day) {
        // Counts half hours from midnight: 20 is 10:00, 21 is 10:30, and the last, 45, is 22:30.
        for (int half = opens * 2; half < closes * 2; ++half) {
            QDateTime slot = now.addDays(day);
            slot.setTime(QTime(half / 2, half % 2 * 30));
            // At 12:10, 13:00 is too close, so the first slot is 13:30.
            if (now.secsTo(slot) >= 3600)
                times.append(QJsonObject{{"datetime", slot.toString("yyyy-MM-dd HH:mm")}, {"isNow", false}});
        }
    }
    return times;
}

Reply Call::page(const QString& name, const QMap<QString, QString>& marks) const
{
    // The body goes in before the marks are replaced, so marks inside it are filled too.
    QString html = QString::fromUtf8(dataFile("frame.html").replace("{{body}}", dataFile(name)));
    for (auto mark = marks.begin(); mark != marks.end(); ++mark)
        html.replace("{{" + mark.key() + "}}", mark.value().toHtmlEscaped());
    return Reply::file(name, html.toUtf8());
}

QJsonObject done()
{
    return {{"error", false}, {"success", true}};
}

QJsonObject refusal(const QString& message)
{
    return {{"error", true}, {"success", false}, {"message", message}};
}

} // namespace demo
