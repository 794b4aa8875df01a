#include "checkout/payment/apple_pay.h"

#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"

void ApplePayScript::Open(const QString& applePayUrl, Continuation onSuccess)
{
    m_onSuccess = std::move(onSuccess);
    orderButton->hide();
    node()->show();
    // The order button comes back in the place of a page that cannot be used: the page itself has no words to say so.
    m_watch.watch(*this, *webView, PageWatch::Until::Loaded, [this] {
        Close();
        showError(localised("Errors/ApplePayFailed"));
    });
    webView->load(QUrl(applePayUrl));
}

void ApplePayScript::Close()
{
    m_watch.stop();
    webView->blank();
    orderButton->show();
    node()->hide();
}

void ApplePayScript::onMade()
{
    webView->setSchemes({"redirect", "error"});
    webView->setTransparent(true);
    webView->setExternalLinks(true);
    connect(webView, &WebView::intercepted, this, &ApplePayScript::intercept);
    connect(webView, &WebView::externalLinkRequested, this,
            [](const QUrl& address) { openOutsideLink(address.toString(QUrl::FullyEncoded)); });
    connect(webView, &WebView::unencryptedRefused, this, [this] {
        Close();
        showError(localised("Errors/PayPageCleartext"));
    });
}

void ApplePayScript::intercept(const QString& address)
{
    const QString paid = "redirect://";
    if (!address.startsWith(paid))
        return;
    if (const Continuation onSuccess = std::exchange(m_onSuccess, {}))
        onSuccess(address.mid(paid.size()).section('?', 0, 0));
    Close();
}
