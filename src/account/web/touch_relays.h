#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/graphic.h"
#include "foundation/toolkit/sheet/sheet_movement.h"
#include "platform/web/web_view.h"

// A web view takes every touch inside its frame. A relay is a transparent one whose page reports the touches back,
// so that they reach what the app draws underneath. Each relay hears only its own view.

/// A second mouse that the scroll relay moves and presses, with a cursor that follows it.
class VirtualCursor : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(VirtualCursor)
    SCENE_OPTIONAL_REF(Node, cursorRect)
public:
    Q_INVOKABLE void StartMouse() { m_isStarted = true; }
    Q_INVOKABLE void StopMouse();
    /// In canvas units, y up. Nothing happens while the mouse is stopped.
    void UpdatePosition(QPointF position, bool isPressing);

private:
    bool m_isStarted = false;
};

/// Makes a button of the area that its view covers.
class WebViewButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(WebView, closeWeb)
    SCENE_REF(Graphic, image)
    SCENE_VALUE(QColor, unselectedColor, Qt::white)
    SCENE_VALUE(QColor, selectedColor, 128, 128, 128)
    SCENE_VALUE(double, speed, 10)
signals:
    /// The finger was lifted inside the button.
    void click();

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;

private:
    void OnURLSchemeMatchFound(const QString& url);
    QString scheme(const char* event) const;

    bool m_isSelecting = false;
};

/// Replays the touches on a band at the bottom of the screen with the virtual mouse.
class WebViewScroll : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(WebView, closeWeb)
    /// The band; the view fills it.
    SCENE_REF(Node, lowerRect)
    /// When there is one, its stop decides the band's height.
    SCENE_OPTIONAL_REF(SheetMovement, movementPanel)
public:
    Q_INVOKABLE void UpdateRect();
    Q_INVOKABLE void OpenFull() { lowerRect->setHeight(scene().canvas()->height()); }

protected:
    void onCreated() override;

private:
    void OnURLSchemeMatchFound(const QString& url);
};
