/*
 * Runs every test without a display; the platform variables must be set before QGuiApplication
 * reads them.
 */
#include "platform/web/web_setup.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    prepareForWebViews();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
