#pragma once

#include "engine/scene/component.h"
#include "platform/web/page_watch.h"

/// Shows the server's Apple Pay page in the place of a form's order button. Its node is the area that holds the page.
class ApplePayScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, orderButton)
    SCENE_REF(WebView, webView)
public:
    using Continuation = std::function<void(const QString& transactionId)>;

    void Open(const QString& applePayUrl, Continuation onSuccess);
    /// Removes the page, if there is one, and gives the order button back.
    void Close();

protected:
    void onMade() override;
    void onHidden() override { Close(); }

private:
    void intercept(const QString& address);

    Continuation m_onSuccess;
    PageWatch m_watch;
};
