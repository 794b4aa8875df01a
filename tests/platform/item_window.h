/*
 * Shows a 400 by 400 window with one item filling it, so that a test can drive the item and read
 * back pixels. The window is exposed before the item is made, and a test calls settle() to let
 * pending work end before it looks at colorAt().
 */
#pragma once

#include "engine/time/pending_work.h"
#include "support/waiting.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

/// A magenta window filled by one platform item, made from QML. A QML warning fails the test.
template <typename Item>
class ItemWindow : public testing::Test {
protected:
    ItemWindow()
    {
        engine.addImportPath("qrc:/");
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                ADD_FAILURE() << warning.toString().toStdString();
        });
        window.setColor(Qt::magenta);
        window.resize(400, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        item = makeItem();
    }

    std::unique_ptr<Item> makeItem()
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import Tiffin.Platform\n") + Item::staticMetaObject.className() + " {}", {});
        std::unique_ptr<Item> made(qobject_cast<Item*>(component.create()));
        made->setParentItem(window.contentItem());
        made->setSize(window.size());
        return made;
    }

    static void settle()
    {
        // A timeout leaves only this helper: the test is marked as failed, yet its caller runs on.
        ASSERT_TRUE(waitUntil([] { return PendingWork::count() == 0; }));
    }

    QRgb colorAt(QPoint point) { return window.grabWindow().pixel(point); }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared last, so it is destroyed before the window and the engine.
    std::unique_ptr<Item> item;
};
