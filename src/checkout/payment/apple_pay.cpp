#include "checkout/payment/apple_pay.h"

#include "engine/text/localisation.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"

void ApplePayScript::Open(const QString& applePayUrl, Continuation onSuccess)
{
    m_onSuccess = std::move(onSuccess);
    orderButton->hide();
    node()->show();
    webView->load(QUrl(applePayUrl));
}

void ApplePayScript::Close()
{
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
