#include "checkout/history/orders_list.h"
#include "measurement.h"
#include "places/address/saved_addresses.h"
#include "places/restaurants/restaurants_list.h"
#include "support/app.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

/// Which list a run opens, and how.
struct LongList {
    const char* name;
    QString path;
    QString key;
    std::function<void(App&)> open;
    std::function<void(App&)> close;
    std::function<int(App&)> rowCount;
};

/// One entry of an order, with the picture of its first dish.
QJsonObject orderEntry(int number, const QString& picture)
{
    const QJsonObject plate{{"name", "Маргарита"}, {"thumbnailPicture", picture}, {"count", 1}, {"price", 640}};
    return {{"orderID", 1000 + number},
            {"status", "Принят"},
            {"color", "#3B82F6"},
            {"price", 640},
            {"salePrice", 640},
            {"deliveryType", number % 2},
            {"deliveryAddress", number % 2 ? QString("Цветочная улица, %1").arg(number) : QString()},
            {"dateCreated", "10.03.2026 13:00"},
            {"plates", QJsonArray{plate}}};
}

const std::vector<LongList>& lists()
{
    static const std::vector<LongList> all{
        {"orders", "GetOrdersData.php", "orders",
         [](App& app) {
             app.tap("ProfileTab");
             app.tap("Мои заказы");
         },
         [](App& app) { app.back(); },
         [](App& app) { return int(app.node("OrdersScreen")->componentInChildren<OrdersList>()->rows->count); }},
        {"places", "GetAllOrganisations.php", "organisations", [](App&) { AllOrganisationsScript::instance()->Open(); },
         [](App&) { AllOrganisationsScript::instance()->Close(); },
         [](App&) { return int(AllOrganisationsScript::instance()->cards->count); }},
        {"addresses", "GetUserAddresses.php", "data", [](App&) { AddressesList::instance()->Open(); },
         [](App&) { AddressesList::instance()->Close(); },
         [](App&) { return int(AddressesList::instance()->rows->count); }},
    };
    return all;
}

/// The list's real answer with its entries repeated to that length, each told apart by its number. The text is
/// joined entry by entry, so that what the bench makes to serve it leaves no document's worth of freed memory behind
/// in the figure.
QByteArray lengthened(const QJsonObject& answer, const LongList& list, int length, const QString& picture)
{
    const QJsonArray real = answer[list.key].toArray();
    QByteArray entries;
    for (int i = 0; i < length; ++i) {
        QJsonObject entry =
            list.key == "orders" ? orderEntry(i, picture) : real.at(i % std::max<qsizetype>(real.size(), 1)).toObject();
        if (list.key != "orders") {
            entry["id"] = 100 + i;
            entry["title"] = entry["title"].toString() + ' ' + QString::number(i);
            entry["street"] = entry["street"].toString() + ' ' + QString::number(i);
        }
        entries += (i > 0 ? "," : "") + QJsonDocument(entry).toJson(QJsonDocument::Compact);
    }
    QJsonObject longer = answer;
    longer[list.key] = QJsonArray();
    QByteArray text = QJsonDocument(longer).toJson(QJsonDocument::Compact);
    const QByteArray emptyList = '"' + list.key.toUtf8() + "\":[]";
    return text.replace(emptyList, '"' + list.key.toUtf8() + "\":[" + entries + ']');
}

/// In a process of its own, so that what an earlier app left behind does not count: opens the list with that many
/// entries a few times and prints the wall time until the first frame with its rows, and the resident memory of the
/// process with the list open. The back end runs in the same process and holds the answer that it serves, some 1.6 MB
/// of the figure for 5000 rows.
void openOnce(const LongList& list, int length)
{
    App app({.token = demo::customerToken});
    app.start();
    // The real answers are kept as they pass, to be lengthened; the places also give the orders a picture.
    QJsonObject places;
    QJsonObject real;
    app.backEnd.edit("GetAllOrganisations.php", [&places](QJsonObject& answer) { places = answer; });
    if (list.path != "GetAllOrganisations.php")
        app.backEnd.edit(list.path, [&real](QJsonObject& answer) { real = answer; });
    AllOrganisationsScript::instance()->Open();
    app.settle();
    AllOrganisationsScript::instance()->Close();
    list.open(app);
    app.settle();
    list.close(app);
    app.settle();
    const QString picture = places["organisations"].toArray().at(0)["thumbnailPicture"].toString();
    app.backEnd.replace(list.path,
                        lengthened(list.path == "GetAllOrganisations.php" ? places : real, list, length, picture));

    std::vector<double> firstFrames;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer sinceOpening;
        sinceOpening.start();
        list.open(app);
        EXPECT_TRUE(app.waitFor([&] { return list.rowCount(app) == length; }, 10)) << list.name << ' ' << length;
        app.grab();
        firstFrames.push_back(double(sinceOpening.nsecsElapsed()) / 1e6);
        app.settle();
        if (round < 4)
            list.close(app);
        app.settle();
    }
    report({{"first_frame_ms", median(firstFrames)}, {"memory_mb", residentMegabytes()}});
}

/// The two figures that a run of this program for that list and length printed; none when its walk failed.
std::map<std::string, double> figuresOfOneRun(const LongList& list, int length)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TIFFIN_BENCH_LIST", QString("%1 %2").arg(list.name).arg(length));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {"lists"});
    run.waitForFinished(120'000);
    std::map<std::string, double> figures;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> words = line.split(' '); words.size() == 2)
            figures[words[0].toStdString()] = words[1].toDouble();
    EXPECT_EQ(run.exitCode(), 0) << list.name << ' ' << length << ": " << run.readAllStandardError().toStdString();
    EXPECT_EQ(figures.size(), 2u) << list.name << ' ' << length;
    return figures;
}

/// The median of each figure over runs of the two lengths taken in turn. The first frame of one run, for the same list
/// and length, varied from run to run by more than the cost of length that it is to show, and a slow spell of the
/// machine then weighs on both lengths alike.
std::pair<std::map<std::string, double>, std::map<std::string, double>> figuresOf(const LongList& list)
{
    constexpr int runs = 5;
    std::map<std::string, std::vector<double>> shorter;
    std::map<std::string, std::vector<double>> longer;
    for (int run = 0; run < runs; ++run)
        for (auto [length, all] : {std::pair{100, &shorter}, std::pair{5000, &longer}})
            for (const auto& [name, value] : figuresOfOneRun(list, length))
                (*all)[name].push_back(value);
    const auto medians = [](const std::map<std::string, std::vector<double>>& all) {
        std::map<std::string, double> figures;
        for (const auto& [name, values] : all)
            if (values.size() == runs)
                figures[name] = median(values);
        return figures;
    };
    return {medians(shorter), medians(longer)};
}

const Measurement lengths("lists", [] {
    if (const QStringList asked = qEnvironmentVariable("TIFFIN_BENCH_LIST").split(' '); asked.size() == 2) {
        for (const LongList& list : lists())
            if (asked[0] == list.name)
                openOnce(list, asked[1].toInt());
        return;
    }
    for (const LongList& list : lists()) {
        auto [shorter, longer] = figuresOf(list);
        const std::string name = list.name;
        report({{name + "_first_frame_5000_vs_100", longer["first_frame_ms"] / shorter["first_frame_ms"]},
                {name + "_memory_5000_vs_100", longer["memory_mb"] / shorter["memory_mb"]}});
    }
});

} // namespace
