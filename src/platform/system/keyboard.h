#pragma once

#include <QObject>

/// The on-screen keyboard.
class Keyboard : public QObject {
    Q_OBJECT
public:
    /// In the pixels that the window is measured in; 0 while it is down.
    double height() const { return m_height; }

signals:
    void heightChanged(double height);

protected:
    void setHeight(double height);

private:
    double m_height = 0;
};

/// Follows the platform's input method, which has a height only where it shows an on-screen keyboard.
class DesktopKeyboard : public Keyboard {
public:
    DesktopKeyboard();
};
