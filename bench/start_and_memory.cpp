#include "measurement.h"
#include "support/app.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

namespace {

struct Starts {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    /// Runs one of the programs in probes/ on that display until it has reported and come to rest.
    void add(const QString& program, const QStringList& arguments, const QString& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QUICK_BACKEND");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QProcess probe;
        probe.setProcessEnvironment(environment);
        QElapsedTimer sinceStart;
        sinceStart.start();
        probe.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        if (!probe.waitForReadyRead())
            qFatal("%s showed nothing: %s", qPrintable(program), probe.readAllStandardError().constData());
        milliseconds.push_back(double(sinceStart.elapsed()) - probe.readLine().trimmed().toDouble());
        probe.waitForFinished(1500);
        megabytes.push_back(residentMegabytes(probe.processId()));
        probe.kill();
        probe.waitForFinished();
    }
};

const Measurement starting("start", [] {
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "400x850x24", "-noreset"});
    if (!xvfb.waitForReadyRead())
        qFatal("Xvfb did not start");
    const QString display = ':' + xvfb.readLine().trimmed();
    const demo::BackEnd backEnd;
    const QTemporaryDir dataFolder;
    const QStringList arguments{backEnd.url(), dataFolder.path()};

    Starts().add("tiffin-timed-start", arguments, display); // fills the caches
    Starts bare;
    Starts app;
    for (int round = 0; round < 5; ++round) {
        bare.add("tiffin-bare-window", {}, display);
        app.add("tiffin-timed-start", arguments, display);
    }
    report("start_vs_bare_window", median(app.milliseconds) / median(bare.milliseconds));
    report("memory_vs_bare_window", median(app.megabytes) / median(bare.megabytes));
    xvfb.terminate();
    xvfb.waitForFinished();
});

const Measurement growth("growth", [] {
    App app({.token = demo::customerToken});
    app.start();
    double afterSecondRound = 0;
    for (int round = 1; round <= 20; ++round) {
        for (const char* target : {"Search", "Маргарита", "Добавить за", "Back", "CartTab", "HomeTab", "Story"}) {
            app.tap(target);
            app.grab();
        }
        app.back();
        app.backEnd.forgetRequests();
        if (round == 2)
            afterSecondRound = residentMegabytes();
    }
    report("memory_growth", residentMegabytes() / afterSecondRound);
});

const Measurement resting("idle", [] {
    App app;
    app.start();
    scene().run();
    QTest::qWait(1000);
    int frames = 0;
    const QObject counter;
    QObject::connect(&scene().window(), &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    QTest::qWait(5000);
    report("idle_frames", frames);
});

} // namespace
