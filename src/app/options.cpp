/*
 * Turns the command line into Options, or into one line that says what is wrong. Values are first
 * read and converted without complaint, and a table of checks then refuses the bad ones among
 * those that were given. The brand and the data folder are not checked here; main() does that when
 * it uses them.
 */
#include "app/options.h"

#include "platform/network/cleartext.h"

#include <QCommandLineParser>
#include <QFileInfo>

std::variant<Options, QString> Options::parse(const QStringList& arguments)
{
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription("Order food, collect bonuses and book tables. The mouse is the finger and Escape "
                                     "is the Back key.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"brand", "bistro (default), cafe, shop, or a brand's folder.", "NAME|FOLDER", options.brand},
        {"server", "The back end's address, in place of the brand's: https, or http on this machine.", "URL"},
        {"data-dir", "Where preferences and caches are kept.", "DIR"},
        {"os", "The phone to act as: android (default) or ios.", "NAME", "android"},
        {"position", "The device's position, for a machine that has no source.", "LAT,LON"},
        {"camera-image", "A picture that stands in for the camera.", "FILE"},
    });
    // parse() hands errors back, where process() would print them and exit by itself.
    if (!parser.parse(arguments))
        return parser.errorText();
    // A brand needs its option: a bare `cafe` is refused as an unexpected argument.
    if (!parser.positionalArguments().isEmpty())
        return "Unexpected argument '" + parser.positionalArguments().first() + "'.";

    options.brand = parser.value("brand");
    options.server = parser.value("server");
    options.dataFolder = parser.value("data-dir");
    // Any other word becomes Android for the moment; the `os` check below refuses it.
    options.system = parser.value("os") == "ios" ? OperatingSystem::IPhone : OperatingSystem::Android;
    options.position = DevicePosition::parse(parser.value("position"));
    options.cameraImage = parser.value("camera-image");
    if (parser.isSet("help"))
        options.help = parser.helpText();

    const std::tuple<QString, bool, QString> checks[] = {
        {"server", isPermittedWebAddress(QUrl(options.server)), "an https address, or http on this machine"},
        {"os", parser.value("os") == "android" || parser.value("os") == "ios", "android or ios"},
        {"position", options.position.has_value(), "LAT,LON"},
        {"camera-image", QFileInfo(options.cameraImage).isFile(), "a file"},
    };
    // Options that were not given are skipped, so an empty position or picture is no error. `--os
    // web` gives "--os: 'web' is not android or ios." The first failure in the table's order wins,
    // and it also wins over `--help`.
    for (const auto& [name, isGood, wanted] : checks)
        if (parser.isSet(name) && !isGood)
            return "--" + name + ": '" + parser.value(name) + "' is not " + wanted + '.';
    return options;
}
