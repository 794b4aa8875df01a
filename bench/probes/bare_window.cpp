#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

/// Opens a window with one text, and prints a line when it is on screen: the milliseconds to leave out, which are none.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 375; height: 812; visible: true; Text { text: 'Tiffin' } }");
    QObject::connect(
        qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, &application,
        [] { std::cout << 0 << std::endl; }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
