/*
 * Turns a left-button drag into one-finger touch events, queued to the window as if a touch screen
 * had sent them. The press stores the window, the moves and the release go to that same window,
 * and the release forgets it. If the grab is lost or the item destroyed in between, a cancel is
 * sent instead, so that no finger stays down.
 */
#include "platform/web/mouse_as_finger.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {
using Queued = QWindowSystemInterface::AsynchronousDelivery;

const QPointingDevice* touchScreen()
{
    // Made and registered once, at the first touch; the application object owns it.
    static const QPointingDevice* device = [] {
        constexpr qint64 unusedSystemId = 1 << 20;
        auto* made = new QPointingDevice("mouse as finger", unusedSystemId, QInputDevice::DeviceType::TouchScreen,
                                         QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0,
                                         {}, {}, qGuiApp);
        QWindowSystemInterface::registerInputDevice(made);
        return made;
    }();
    return device;
}
} // namespace

MouseAsFinger::MouseAsFinger(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Touches are ignored and so go on to the page; unless they are asked for, they come here as a mouse instead.
    setAcceptTouchEvents(true);
    setZ(1);
}

MouseAsFinger::~MouseAsFinger()
{
    cancel();
}

void MouseAsFinger::mousePressEvent(QMouseEvent* event)
{
    // A touch that nothing took comes back as a mouse press.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return event->ignore();
    // Must come before touch(), which sends nothing while no window is stored.
    m_touched = window();
    touch(QEventPoint::Pressed, event->globalPosition());
}

void MouseAsFinger::mouseMoveEvent(QMouseEvent* event)
{
    touch(QEventPoint::Updated, event->globalPosition());
}

void MouseAsFinger::mouseReleaseEvent(QMouseEvent* event)
{
    touch(QEventPoint::Released, event->globalPosition());
    // Cleared only after the release is queued; an ungrab that follows then has nothing to cancel.
    m_touched = nullptr;
}

void MouseAsFinger::mouseUngrabEvent()
{
    cancel();
}

void MouseAsFinger::touch(QEventPoint::State state, QPointF globalPosition)
{
    if (!m_touched)
        return;
    QWindowSystemInterface::TouchPoint point;
    point.state = state;
    point.pressure = state == QEventPoint::Released ? 0 : 1;
    // The window system interface takes native pixels, so the position is scaled back from the
    // scene's units.
    point.area = {QHighDpi::toNativeGlobalPosition(globalPosition, m_touched.data()), QSizeF(0, 0)};
    QWindowSystemInterface::handleTouchEvent<Queued>(m_touched, touchScreen(), {point});
}

void MouseAsFinger::cancel()
{
    if (QWindow* touched = std::exchange(m_touched, nullptr))
        QWindowSystemInterface::handleTouchCancelEvent<Queued>(touched, touchScreen());
}
