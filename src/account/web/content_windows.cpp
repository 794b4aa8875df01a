/*
 * Shows web pages and articles inside the app, and passes links on to openOutsideLink. Both
 * windows register a back handler when they open and remove it when they close. The web window
 * then runs its callback, while the article window brings back the node it was opened from.
 */
#include "account/web/content_windows.h"

#include "engine/widgets/label.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/outside_links.h"
#include "platform/network/http_messages.h"

void WebViewWindow::OpenWebView(const QString& url, std::function<void()> callback)
{
    const QUrl address(url);
    if (!isWebAddress(address))
        return;
    PressBackManager::OpenWindow(this, [this] { PressBack(); });
    node()->show();
    m_callback = std::move(callback);
    openWatched(m_watch, this, address);
}

void WebViewWindow::PressBack()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
    // The callback is taken out before it runs, so it runs once, and it may open another page with
    // a callback of its own.
    if (const auto callback = std::exchange(m_callback, {}))
        callback();
}

void WebViewWindow::onCreated()
{
    followPage(webview, this);
}

void WebViewWindow::onHidden()
{
    // The watch ends first, so it does not follow the change to the blank page.
    m_watch.stop();
    webview->blank();
}

void ArticleWindow::Open(Node* parent, const QString& articleName, const QString& body, const QString& buttonTitle,
                         const QString& buttonURL, bool showLoyalityLevels)
{
    m_parentObject = parent;
    m_buttonUrl = buttonURL;
    buttonText = buttonTitle;
    showsLoyalityLevels = showLoyalityLevels;
    backButtonText = articleName;
    bodyText = body;
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    // The panel is reused, so without this a new article would open where the last one was left.
    scrollPanel->SetPosition(0, 0);
}

void ArticleWindow::OpenURL()
{
    openOutsideLink(m_buttonUrl);
}

void ArticleWindow::Close()
{
    // The pointer is a QPointer, which turns null if that node is deleted while the article is
    // open.
    setActive(m_parentObject, true);
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void OpenHyperlinks::onCreated()
{
    if (const auto* label = node()->component<Label>())
        connect(label, &Label::linkClicked, this, [](const QString& address) { openOutsideLink(address); });
}
