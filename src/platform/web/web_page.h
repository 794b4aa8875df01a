#pragma once

#include "engine/time/pending_work.h"
#include "platform/web/scheme_filter.h"

#include <QQuickItem>
#include <QTimer>

#include <functional>
#include <map>

/// One load of a `WebView` and all that follows from it, in an engine view of its own.
class WebPage : public QQuickItem {
    Q_OBJECT
public:
    struct Options {
        QStringList schemes;
        bool transparent = false;
        bool externalLinks = false;
    };

    /// None when the web engine is not installed.
    static std::unique_ptr<WebPage> create(QQmlEngine& engine, const Options& options);
    ~WebPage() override;

    static bool isWebAddress(const QUrl& address);

    void load(const QUrl& address);
    void loadHtml(const QString& html, const QUrl& base);
    void runScript(const QString& script, std::function<void(const QVariant&)> onResult);
    void clearCache();

    // What the engine view reports.
    Q_INVOKABLE void startLoad() { m_loading.emplace(); }
    Q_INVOKABLE void finishLoad();
    Q_INVOKABLE void failLoad(int code, const QString& reason);
    Q_INVOKABLE void crash();
    Q_INVOKABLE void finishScript(int ticket, const QVariant& result);
    Q_INVOKABLE void readConsole(const QString& message);
    Q_INVOKABLE bool allowsNavigation(const QUrl& address, bool isLink, bool isMainFrame);
    Q_INVOKABLE void moveTo(const QUrl& address);
    Q_INVOKABLE void openWindow(const QUrl& address);

signals:
    void loadFinished();
    void loadFailed(const QString& reason);
    void intercepted(const QString& address);
    void externalLinkRequested(const QUrl& address);
    void addressChanged(const QUrl& address);
    void unencryptedRefused(const QUrl& address);
    /// The process that ran the page is gone, whatever the page had come to.
    void crashed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    explicit WebPage(const Options& options);

    void later(std::function<void()> action);
    void report(const QString& address);
    void endLoad();
    void awaitFirstFrames();

    struct Script {
        std::function<void(const QVariant&)> onResult;
        PendingWork work;
    };

    SchemeFilter m_filter;
    bool m_externalLinks;
    std::optional<PendingWork> m_loading;
    std::optional<PendingWork> m_painting;
    QTimer m_paintTimer;
    std::map<int, Script> m_scripts;
    int m_lastTicket = 0;
    std::unique_ptr<QQuickItem> m_view;
};
