#include "platform/web/web_page.h"

#include "platform/network/cleartext.h"
#include "platform/web/web_view.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace {
/// The engine's code for a load that was called off, as when it leads to an intercepted address.
constexpr int loadAborted = -3;
const QString paintedMessage = "tiffin:painted";
/// The report of the first frames is lost if the page moves on before them.
constexpr std::chrono::seconds paintLimit(5);

template <typename... Arguments>
void call(QQuickItem& view, const char* function, const Arguments&... arguments)
{
    QMetaObject::invokeMethod(&view, function, Q_ARG(QVariant, QVariant(arguments))...);
}
} // namespace

WebPage::WebPage(const Options& options) : m_filter(options.schemes), m_externalLinks(options.externalLinks)
{
    // Not hidden, for the engine does not paint a hidden page and it would appear late.
    setOpacity(0);
    setEnabled(false);

    m_paintTimer.setSingleShot(true);
    m_paintTimer.callOnTimeout(this, [this] { m_painting.reset(); });
}

WebPage::~WebPage()
{
    // The engine answers outstanding scripts as it goes.
    m_scripts.clear();
    m_view.reset();
}

std::unique_ptr<WebPage> WebPage::create(QQmlEngine& engine, const Options& options)
{
    std::unique_ptr<WebPage> page(new WebPage(options));
    QQmlComponent component(&engine, QUrl("qrc:/Tiffin/Platform/WebEnginePage.qml"));
    if (component.isReady()) {
        page->m_view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"page", QVariant::fromValue(page.get())},
             {"parent", QVariant::fromValue(page.get())},
             {"backgroundColor", QColor(options.transparent ? Qt::transparent : Qt::white)}})));
    }
    if (!page->m_view) {
        qWarning().noquote() << "The web engine cannot be loaded:" << component.errorString();
        return nullptr;
    }
    if (!options.schemes.isEmpty())
        call(*page->m_view, "inject", page->m_filter.script());
    return page;
}

bool WebPage::isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "http" || address.scheme() == "https");
}

void WebPage::load(const QUrl& address)
{
    startLoad();
    call(*m_view, "openAddress", address);
}

void WebPage::loadHtml(const QString& html, const QUrl& base)
{
    startLoad();
    call(*m_view, "openHtml", html, base);
}

void WebPage::runScript(const QString& script, std::function<void(const QVariant&)> onResult)
{
    m_scripts[++m_lastTicket].onResult = std::move(onResult);
    call(*m_view, "run", script, m_lastTicket);
}

void WebPage::clearCache()
{
    call(*m_view, "clearCache");
}

void WebPage::finishLoad()
{
    later([this] { emit loadFinished(); });
    endLoad();
    awaitFirstFrames();
}

void WebPage::failLoad(int code, const QString& reason)
{
    if (code != loadAborted)
        later([this, reason] { emit loadFailed(reason); });
    endLoad();
}

void WebPage::crash()
{
    m_scripts.clear();
    if (m_loading)
        failLoad(0, "The page has crashed");
    later([this] { emit crashed(); });
}

void WebPage::finishScript(int ticket, const QVariant& result)
{
    if (auto script = m_scripts.extract(ticket))
        later(std::bind_front(std::move(script.mapped().onResult), result));
}

// Whatever else a page logs goes nowhere: it may hold card data.
void WebPage::readConsole(const QString& message)
{
    if (const auto address = m_filter.reportedAddress(message))
        report(*address);
    else if (message == paintedMessage)
        m_painting.reset();
}

bool WebPage::allowsNavigation(const QUrl& address, bool isLink, bool isMainFrame)
{
    // The filter's script does not see an HTTP redirect or a new frame's source.
    if (m_filter.intercepts(address)) {
        report(address.toString(QUrl::FullyEncoded));
        return false;
    }
    if (isLink && m_externalLinks && isWebAddress(address)) {
        later([this, address] { emit externalLinkRequested(address); });
        return false;
    }
    if (isWebAddress(address) && !isPermittedWebAddress(address)) {
        if (isMainFrame)
            later([this, address] { emit unencryptedRefused(address); });
        return false;
    }
    // Left alone, the engine would start whichever program claims any other scheme.
    return isWebAddress(address) || QStringList{"about", "blob", "data"}.contains(address.scheme());
}

void WebPage::moveTo(const QUrl& address)
{
    later([this, address] { emit addressChanged(address); });
}

void WebPage::openWindow(const QUrl& address)
{
    if (allowsNavigation(address, true, true) && isWebAddress(address))
        later([this, address] { load(address); });
}

void WebPage::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        m_painting.reset();
}

// Listeners may drop the page, which must not happen while the engine is calling it.
void WebPage::later(std::function<void()> action)
{
    QMetaObject::invokeMethod(
        this, [action = std::move(action), work = std::make_shared<PendingWork>()] { action(); }, Qt::QueuedConnection);
}

void WebPage::report(const QString& address)
{
    if (address.size() > WebView::longestReport) {
        qInfo("A page's report of %lld characters was dropped", qlonglong(address.size()));
        return;
    }
    later([this, address] { emit intercepted(address); });
}

void WebPage::endLoad()
{
    m_loading.reset();
    setOpacity(1);
    setEnabled(true);
}

// A loaded page drops input until it has been painted, so the work is not over before then.
void WebPage::awaitFirstFrames()
{
    if (!isVisible() || size().isEmpty() || !window() || !window()->isExposed())
        return;
    m_painting.emplace();
    m_paintTimer.start(paintLimit);
    runScript(QString("[1, 2, 3].reduce(next => () => requestAnimationFrame(next), () => console.log('%1'))()")
                  .arg(paintedMessage),
              [](const QVariant&) {});
}
