#include "platform/web/page_watch.h"

#include "platform/network/http_client.h"

void PageWatch::watch(Component& owner, WebView& view, Until until, std::function<void()> gaveUp)
{
    stop();
    m_view = &view;
    m_gaveUp = std::move(gaveUp);
    m_limit =
        owner.after(std::chrono::duration<double>(service<HttpClient>().timeLimit()).count(), [this] { giveUp(); });
    // A renderer that dies after the load leaves a white page that takes no input, so it is watched for as long.
    m_connections.push_back(QObject::connect(&view, &WebView::crashed, &owner, [this] { giveUp(); }));
    // Once the page has got as far as it must, a link of it that fails shows the engine's own words.
    m_connections.push_back(QObject::connect(&view, &WebView::loadFailed, &owner, [this] {
        if (m_limit.isRunning())
            giveUp();
    }));
    if (until == Until::Loaded) {
        const auto loaded = [this] { m_limit.stop(); };
        m_connections.push_back(QObject::connect(&view, &WebView::loadFinished, &owner, loaded));
        m_connections.push_back(QObject::connect(&view, &WebView::unencryptedRefused, &owner, loaded));
    }
}

void PageWatch::stop()
{
    m_limit.stop();
    for (const QMetaObject::Connection& connection : std::exchange(m_connections, {}))
        QObject::disconnect(connection);
    m_gaveUp = {};
}

void PageWatch::giveUp()
{
    const auto gaveUp = std::move(m_gaveUp);
    const QPointer<WebView> view = m_view;
    stop();
    if (view)
        view->blank();
    if (gaveUp)
        gaveUp();
}
