#pragma once

#include "support/app.h"

#include <QQuickWindow>
#include <gmock/gmock.h>
#include <private/qquickwindow_p.h>

/// The brand and the services without the app's scenes, for the toolkit's pieces alone.
class ToolkitStage : public App, public testing::Test {
protected:
    /// The first component of that type in the node of that name.
    template <class T>
    T& part(const QString& name)
    {
        Node* named = node(name);
        T* found = named ? named->componentInChildren<T>() : nullptr;
        if (!found)
            qFatal("There is no such component in %s", qPrintable(name));
        return *found;
    }

    /// Turns the mouse wheel; a positive count is away from the hand.
    void turnWheel(QPointF point, int notches)
    {
        QWheelEvent event(point, point, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene().window(), &event);
    }

    /// Whether some frames pass without any item asking to be drawn again.
    bool drawsNothing()
    {
        grab();
        frames(10);
        return !QQuickWindowPrivate::get(&scene().window())->dirtyItemList;
    }
};
