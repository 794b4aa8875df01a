/*
 * Keeps the on-screen keyboard's height and announces it when it changes; both input method
 * signals lead to the same reading.
 */
#include "platform/system/keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

void Keyboard::setHeight(double height)
{
    if (std::exchange(m_height, height) != height)
        emit heightChanged(height);
}

DesktopKeyboard::DesktopKeyboard()
{
    const QInputMethod* input = QGuiApplication::inputMethod();
    const auto follow = [this, input] { setHeight(input->isVisible() ? input->keyboardRectangle().height() : 0); };
    connect(input, &QInputMethod::visibleChanged, this, follow);
    connect(input, &QInputMethod::keyboardRectangleChanged, this, follow);
    // The signals tell of later changes alone, so the present state is read here.
    follow();
}
