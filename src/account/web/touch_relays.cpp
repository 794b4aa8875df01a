/*
 * Turns touches on transparent web views into clicks and into moves of a virtual mouse. The
 * embedded pages report by opening addresses with agreed schemes, which the views intercept and
 * hand to OnURLSchemeMatchFound. The button learns of press and release and asks the page for the
 * position; the scroll relay finds the position in the address and passes it to VirtualCursor,
 * which acts only between StartMouse and StopMouse.
 */
#include "account/web/touch_relays.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/time/easing.h"
#include "foundation/text/formats.h"

#include <QFile>

namespace {

QString embeddedPage(const QString& name)
{
    QFile file(":/pages/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void loadRelay(WebView& view, const QString& page, const QStringList& schemes)
{
    view.setSchemes(schemes);
    view.setTransparent(true);
    view.setTouchFromMouse(true);
    view.loadHtml(page);
}

/// A touch as shares of the page's width and height.
std::optional<QPointF> readShares(const QString& text, QChar separator)
{
    // A missing or unreadable part becomes NaN, and NaN in either part makes the sum NaN, so one
    // test covers both. "0.5&0.25" gives a point; "0.5" alone gives none.
    const QStringList numbers = text.split(separator);
    const QPointF shares(parseNumber(numbers.value(0), qQNaN()), parseNumber(numbers.value(1), qQNaN()));
    return numbers.size() == 2 && !qIsNaN(shares.x() + shares.y()) ? std::optional(shares) : std::nullopt;
}

} // namespace

void VirtualCursor::StopMouse()
{
    m_isStarted = false;
    // A press still held when the mouse stops is cancelled, since UpdatePosition will no longer
    // pass on its release.
    scene().pointer().virtualMouse().cancel();
}

void VirtualCursor::UpdatePosition(QPointF position, bool isPressing)
{
    if (!m_isStarted)
        return;
    Pointer& mouse = scene().pointer().virtualMouse();
    // Only a change of state presses or releases. A report that repeats the current state is a
    // move, so a drag does not press again.
    if (isPressing == mouse.isDown())
        mouse.move(position);
    else if (isPressing)
        mouse.press(position);
    else
        mouse.release(position);
    if (cursorRect)
        cursorRect->setAnchoredPosition(position);
}

void WebViewButton::onCreated()
{
    connect(closeWeb, &WebView::intercepted, this, &WebViewButton::OnURLSchemeMatchFound);
    // The page carries fixed scheme names, which are swapped for this button's own before it
    // loads.
    const QString page = embeddedPage("button_relay.html")
                             .replace("pressclose", scheme("press"))
                             .replace("releaseclose", scheme("release"));
    loadRelay(*closeWeb, page, {scheme("press"), scheme("release")});
}

void WebViewButton::onFrame(double frameTime)
{
    image->setColor(ease(image->color(), m_isSelecting ? selectedColor : unselectedColor, speed * frameTime));
}

void WebViewButton::OnURLSchemeMatchFound(const QString& url)
{
    m_isSelecting = url.startsWith(scheme("press") + "://");
    if (m_isSelecting)
        return;
    // Any intercepted address that is not a press ends it, but only a release inside the page
    // clicks. The shares run from 0 up to but not including 1: 0.99 across still counts, 1 does
    // not.
    closeWeb->runScript("getPosition()", this, [this](const QVariant& result) {
        const std::optional<QPointF> shares = readShares(result.toString(), '?');
        if (shares && shares->x() >= 0 && shares->x() < 1 && shares->y() >= 0 && shares->y() < 1)
            emit click();
    });
}

QString WebViewButton::scheme(const char* event) const
{
    static const QRegularExpression notInSchemes("[^a-z0-9]");
    // Other characters are dropped to keep the scheme plain: for a node named "Map_1" and a press
    // this gives "pressclosemap1".
    return event + ("close" + node()->objectName().toLower().remove(notInSchemes));
}

void WebViewScroll::UpdateRect()
{
    constexpr double middleHeight = 200;
    if (!movementPanel)
        return;
    // The band covers the whole canvas at the full stop, 200 units at any other open stop, and
    // nothing when the sheet is closed.
    if (movementPanel->CurrentState() == SheetMovement::FullOpened)
        OpenFull();
    else
        lowerRect->setHeight(movementPanel->isOpen() ? middleHeight : 0);
}

void WebViewScroll::onCreated()
{
    connect(closeWeb, &WebView::intercepted, this, &WebViewScroll::OnURLSchemeMatchFound);
    if (movementPanel)
        connect(movementPanel, &SheetMovement::stopChanged, this, &WebViewScroll::UpdateRect);
    // The signal tells only of later changes, so the first height is set here.
    UpdateRect();
    loadRelay(*closeWeb, embeddedPage("scroll_relay.html"), {"press", "release", "drag"});
}

void WebViewScroll::OnURLSchemeMatchFound(const QString& url)
{
    const std::optional<QPointF> shares = readShares(url.section('?', 1), '&');
    VirtualCursor* cursor = VirtualCursor::instance();
    if (!shares || !cursor || !isShown())
        return;
    const QRectF band = lowerRect->canvasRect();
    // The page counts y downwards and the canvas upwards, hence 1 - y. In a band at 0, 0 that is
    // 400 wide and 200 high, shares of 0.5 and 0.25 land at 200, 150. Press and drag both count as
    // held; only a release lets go.
    cursor->UpdatePosition({band.x() + shares->x() * band.width(), band.y() + (1 - shares->y()) * band.height()},
                           !url.startsWith("release://"));
}
