#pragma once

#include "engine/scene/component.h"
#include "platform/web/page_watch.h"

/// Shows a bank's payment page, lets its links leave for the bank's app, and tells the caller how the page ended.
class WebViewPayment : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(WebViewPayment)
    SCENE_REF(WebView, webview)
    SCENE_STATE(QString, host)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, failed)
    /// The page failed because it would have come over plain http from another machine.
    SCENE_STATE(bool, unencrypted)
public:
    /// How the page ended. Callers use it as the number of times to ask whether the payment went through.
    enum EndCode { LeftByCustomer = 3, Finished = 4 };

    /// The callback runs at most once, just before the screen closes.
    void OpenWebView(const QString& url, std::function<void(int endCode)> callback);
    Q_INVOKABLE void PressBack() { end(LeftByCustomer); }
    void CloseWebView();
    /// Whether a link of the page goes on to the system: only those of the schemes that the page intercepts, a
    /// bank's or a payment system's app.
    static bool handsOn(const QString& address);

protected:
    void onCreated() override;
    void onFocus(bool hasFocus) override;
    void onHidden() override;

private:
    void intercept(const QString& address);
    void end(EndCode code);

    std::function<void(int)> m_callback;
    PageWatch m_watch;
    /// An address has been handed to a bank's app since the page opened.
    bool isPayBySBP = false;
};
