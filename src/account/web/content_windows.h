#pragma once

#include "engine/scene/component.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"
#include "platform/web/page_watch.h"

/// Shows a web page of the brand inside the app.
class WebViewWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(WebView, webview)
    SCENE_STATE(QString, host)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, failed)
    /// The page failed because it would have come over plain http from another machine.
    SCENE_STATE(bool, unencrypted)
public:
    /// Anything but an http or https address opens nothing. The callback runs when the customer closes the page.
    void OpenWebView(const QString& url, std::function<void()> callback = {});
    Q_INVOKABLE void PressBack();

protected:
    void onCreated() override;
    void onHidden() override;

private:
    std::function<void()> m_callback;
    PageWatch m_watch;
};

/// Shows a text of the brand, with an optional link button and the loyalty levels.
class ArticleWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scrollPanel)
    SCENE_STATE(QString, backButtonText)
    SCENE_STATE(QString, bodyText)
    SCENE_STATE(QString, buttonText)
    SCENE_STATE(bool, showsLoyalityLevels)
public:
    void Open(Node* parent, const QString& articleName, const QString& body, const QString& buttonTitle,
              const QString& buttonURL, bool showLoyalityLevels);
    Q_INVOKABLE void OpenURL();
    Q_INVOKABLE void Close();

private:
    QString m_buttonUrl;
    QPointer<Node> m_parentObject;
};

/// Opens the links of the label that it sits on in the system browser.
class OpenHyperlinks : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void onCreated() override;
};
