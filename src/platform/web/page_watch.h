#pragma once

#include "engine/scene/component.h"
#include "platform/web/web_view.h"

/// Ends the wait on a page that someone waits on. A page that has not got as far as it must in as long as a request
/// may take, that fails before it has, or whose renderer dies at any time, is blanked and `gaveUp` runs, once: no
/// spinner turns for ever over it, and no dead white page stays.
class PageWatch {
public:
    /// How far the page must get before its time is up: to the end of its load, or until `stop`, as a page that
    /// answers through an address does.
    enum class Until { Loaded, Stopped };

    /// Watches from now on, in the place of whatever was watched before. The watch belongs to `owner`.
    void watch(Component& owner, WebView& view, Until until, std::function<void()> gaveUp);
    /// Watches nothing more.
    void stop();

private:
    void giveUp();

    QPointer<WebView> m_view;
    std::function<void()> m_gaveUp;
    Task m_limit;
    std::vector<QMetaObject::Connection> m_connections;
};

/// Loads the address into the view of a screen that follows its page (`followPage`), with the screen's states
/// started afresh, and under the watch: a page that does not open in time, or dies, leaves the screen failed.
template <class Screen>
void openWatched(PageWatch& watch, Screen* screen, const QUrl& address)
{
    screen->host = address.host();
    screen->loading = true;
    screen->failed = false;
    screen->unencrypted = false;
    watch.watch(*screen, *screen->webview, PageWatch::Until::Loaded, [screen] {
        screen->loading = false;
        screen->failed = true;
    });
    screen->webview->load(address);
}
