#include "measurement.h"
#include "platform/system/memory.h"

#include <QGuiApplication>

#include <cstdio>

/// Runs the measurements named on the command line, or all of them.
int main(int argc, char** argv)
{
    // The app's own start does so, and the lists are measured with the app in this process.
    shareAllocatorPools();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    const QStringList wanted = QGuiApplication::arguments().mid(1);
    for (const QString& name : wanted)
        if (!Measurement::all().contains(name.toStdString())) {
            std::fprintf(stderr, "There is no measurement named %s\n", qPrintable(name));
            return 1;
        }
    for (const auto& [name, run] : Measurement::all())
        if (wanted.isEmpty() || wanted.contains(QString::fromStdString(name)))
            run();
    return anyWalkFailed() ? 1 : 0;
}
