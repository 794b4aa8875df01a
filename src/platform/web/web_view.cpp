/*
 * Gives every load a new WebPage and passes that page's signals on as the view's own. An address
 * is checked first; startPage() then deletes the old page, creates the next and connects it before
 * it is told to load. A failure or refusal blanks the view at once but is reported from the event
 * loop, and only if the view is still blank by then.
 */
#include "platform/web/web_view.h"

#include "platform/network/cleartext.h"
#include "platform/web/mouse_as_finger.h"
#include "platform/web/web_page.h"

#include <QtQuick/private/qquickitem_p.h>

namespace {
// Climbs to the nearest item that QML made, since one created in C++ has no engine of its own;
// null if there is none.
QQmlEngine* engineOf(const QQuickItem* item)
{
    while (item && !qmlEngine(item))
        item = item->parentItem();
    return item ? qmlEngine(item) : nullptr;
}

void fillParent(QQuickItem* item)
{
    QQuickItemPrivate::get(item)->anchors()->setFill(item->parentItem());
}
} // namespace

WebView::WebView(QQuickItem* parent) : QQuickItem(parent) {}

void WebView::load(const QUrl& address)
{
    if (!WebPage::isWebAddress(address))
        fail("Not a web address");
    else if (!isPermittedWebAddress(address))
        refuseUnencrypted(address);
    else if (startPage())
        m_page->load(address);
}

void WebView::loadHtml(const QString& html, const QUrl& base)
{
    if (startPage())
        m_page->loadHtml(html, base);
}

void WebView::blank()
{
    // The pointer is null before the page's destructor runs, so whatever that sets off already
    // finds the view blank.
    delete std::exchange(m_page, nullptr);
}

void WebView::runScript(const QString& script, QObject* owner, std::function<void(const QVariant&)> onResult)
{
    if (!m_page)
        return;
    // With no owner, as by default, the script still runs but its result is dropped.
    m_page->runScript(script, [owner = QPointer(owner), onResult = std::move(onResult)](const QVariant& result) {
        if (owner && onResult)
            onResult(result);
    });
}

void WebView::clearCache()
{
    if (m_page)
        m_page->clearCache();
}

bool WebView::startPage()
{
    blank();
    if (QQmlEngine* engine = engineOf(this))
        m_page = WebPage::create(*engine, {m_schemes, m_transparent, m_externalLinks}).release();
    if (!m_page) {
        fail("The web engine is not available");
        return false;
    }
    m_page->setParent(this);
    // Must come before fillParent(), which anchors an item to the visual parent it has at that
    // moment.
    m_page->setParentItem(this);
    fillParent(m_page);
    if (m_touchFromMouse)
        fillParent(new MouseAsFinger(m_page));

    connect(m_page, &WebPage::loadFinished, this, &WebView::loadFinished);
    connect(m_page, &WebPage::loadFailed, this, &WebView::loadFailed);
    connect(m_page, &WebPage::intercepted, this, &WebView::intercepted);
    connect(m_page, &WebPage::externalLinkRequested, this, &WebView::externalLinkRequested);
    connect(m_page, &WebPage::addressChanged, this, &WebView::addressChanged);
    // Goes through refuseUnencrypted() rather than straight to the signal, so that the page is
    // blanked too.
    connect(m_page, &WebPage::unencryptedRefused, this, &WebView::refuseUnencrypted);
    // A dead page stays white and takes no input.
    connect(m_page, &WebPage::crashed, this, [this] {
        // Blanked before the signal: a listener may load again at once, and that new page must not
        // be deleted.
        blank();
        emit crashed();
    });
    return true;
}

void WebView::fail(const QString& reason)
{
    blank();
    QMetaObject::invokeMethod(
        this,
        [this, reason, work = std::make_shared<PendingWork>()] {
            // A load begun since then has its own page, which this older failure must not be taken
            // for.
            if (isBlank())
                emit loadFailed(reason);
        },
        Qt::QueuedConnection);
}

// What the page showed before goes too, so that nothing of it stays under the refusal.
void WebView::refuseUnencrypted(const QUrl& address)
{
    blank();
    QMetaObject::invokeMethod(
        this,
        [this, address, work = std::make_shared<PendingWork>()] {
            if (isBlank())
                emit unencryptedRefused(address);
        },
        Qt::QueuedConnection);
}
