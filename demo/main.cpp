/*
 * Starts the demo server from the command line. Options are checked before the back end is built,
 * and each failure goes through refuse to the error stream with exit code 2, which leaves standard
 * output to the address and the SMS codes.
 */
#include "demo/back_end.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

int refuse(const QString& reason)
{
    std::cerr << "tiffin-demo-server: " << reason.toStdString() << '\n';
    return 2;
}

void printSms(const QString& phone, const QString& code)
{
    // Flushes each line, so that a program reading through a pipe gets the code at once.
    std::cout << "SMS to " << phone.toStdString() << ": " << code.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts are needed, a display is not
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A stand-in back end for Tiffin. Prints its address, then each SMS code it sends.");
    parser.addHelpOption();
    parser.addOption({"port", "The loopback port (default: a free one).", "PORT", "0"});
    parser.addOption({"brand", "bistro (default), cafe or shop.", "NAME", "bistro"});
    parser.process(application);

    bool isPort = false;
    // Building the options also sets isPort, so it can be tested only afterwards. "70000" fails,
    // as it does not fit 16 bits.
    const demo::Options options{
        .brand = parser.value("brand"), .port = parser.value("port").toUShort(&isPort), .onSms = printSms};
    if (!isPort)
        return refuse("not a port: " + parser.value("port"));
    if (!demo::BackEnd::servesBrand(options.brand))
        return refuse("unknown brand: " + options.brand);

    const demo::BackEnd backEnd(options);
    if (backEnd.url().isEmpty())
        return refuse("cannot listen on port " + parser.value("port"));
    std::cout << backEnd.url().toStdString() << std::endl;
    return QGuiApplication::exec();
}
