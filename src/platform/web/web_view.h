#pragma once

#include <QQuickItem>

#include <functional>

class WebPage;

/// Shows a web page. It costs nothing until the first load, and works hidden or outside any window.
///
/// Every load starts a fresh page with the properties as they are then, and shows it once it has loaded; the page
/// before it is gone at once and reports nothing more. Signals never come from inside a call, and a listener may
/// blank, reload or delete the view.
class WebView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Addresses with these schemes are not loaded but reported by `intercepted`.
    Q_PROPERTY(QStringList schemes MEMBER m_schemes WRITE setSchemes)
    Q_PROPERTY(bool transparent MEMBER m_transparent WRITE setTransparent)
    /// The page gets the mouse as touch events.
    Q_PROPERTY(bool touchFromMouse MEMBER m_touchFromMouse WRITE setTouchFromMouse)
    /// Followed links and new windows are not loaded but reported by `externalLinkRequested`.
    Q_PROPERTY(bool externalLinks MEMBER m_externalLinks WRITE setExternalLinks)
public:
    /// The longest address that a page may report: a cryptogram or a bank's link takes a few thousand characters, and a
    /// page that reports without end cannot fill the memory nor have it sent on. A longer one is dropped.
    static constexpr qsizetype longestReport = 64 << 10;

    /// The view, or an item above it, must come from a QML scene.
    explicit WebView(QQuickItem* parent = nullptr);

    void setSchemes(const QStringList& schemes) { m_schemes = schemes; }
    void setTransparent(bool on) { m_transparent = on; }
    void setTouchFromMouse(bool on) { m_touchFromMouse = on; }
    void setExternalLinks(bool on) { m_externalLinks = on; }

    /// Anything but an http or https address fails. Plain http to another machine is refused, here or when the
    /// page goes there.
    Q_INVOKABLE void load(const QUrl& address);
    /// Exact interception needs an origin, so the default base is one that resolves nowhere.
    Q_INVOKABLE void loadHtml(const QString& html, const QUrl& base = QUrl("https://page.invalid/"));
    /// Unloads the page, with all it held and the process that ran it.
    Q_INVOKABLE void blank();
    bool isBlank() const { return !m_page; }

    /// The result is the script's last value, invalid if it throws. It is dropped if the owner or the page goes first.
    void runScript(const QString& script, QObject* owner = nullptr, std::function<void(const QVariant&)> onResult = {});
    void clearCache();

signals:
    void loadFinished();
    void loadFailed(const QString& reason);
    /// Exactly as the page wrote it, except that an HTTP redirect or a frame's source has its host normalised.
    void intercepted(const QString& address);
    void externalLinkRequested(const QUrl& address);
    /// The page now shows this address: it has moved itself, or been redirected.
    void addressChanged(const QUrl& address);
    /// The page was not opened, or was left, because it would have come over plain http from another machine.
    void unencryptedRefused(const QUrl& address);
    /// The process that ran the page died, while it loaded or long after: the view is blank by then.
    void crashed();

private:
    bool startPage();
    void fail(const QString& reason);
    void refuseUnencrypted(const QUrl& address);

    QStringList m_schemes;
    bool m_transparent = false;
    bool m_touchFromMouse = false;
    bool m_externalLinks = false;
    WebPage* m_page = nullptr;
};

/// Keeps the `loading`, `failed`, `host` and `unencrypted` states of a screen that shows a page in step with its view.
template <class Screen>
void followPage(WebView* view, Screen* screen)
{
    QObject::connect(view, &WebView::loadFinished, screen, [screen] { screen->loading = false; });
    QObject::connect(view, &WebView::loadFailed, screen, [screen] {
        screen->failed = screen->loading.value();
        screen->loading = false;
    });
    QObject::connect(view, &WebView::addressChanged, screen,
                     [screen](const QUrl& address) { screen->host = address.host(); });
    QObject::connect(view, &WebView::unencryptedRefused, screen, [screen](const QUrl& address) {
        screen->host = address.host();
        screen->loading = false;
        screen->failed = true;
        screen->unencrypted = true;
    });
}
