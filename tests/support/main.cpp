#include "platform/web/web_setup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <gmock/gmock.h>

Q_IMPORT_QML_PLUGIN(Tiffin_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Tiffin_FoundationPlugin)

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    prepareForWebViews();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
