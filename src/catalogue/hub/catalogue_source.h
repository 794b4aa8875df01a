#pragma once

#include "catalogue/menu/catalogue_index.h"
#include "engine/time/worker.h"

/// Gets an organisation's menu from the cache file and from the server, reads it on a worker and holds the result.
class CatalogueSource : public QObject {
    Q_OBJECT
public:
    static constexpr auto path = "NewApi/Content/GetCatalog.php";

    /// Empty until a menu has been read.
    const CatalogueIndex& catalogue() const { return m_catalogue; }
    bool isReading() const { return !m_waiting.isEmpty(); }

    /// Does nothing when the cache holds no menu, or another organisation's.
    void loadCached(int organisation);
    /// Loads the cached menu and asks the server. The answers to earlier requests are dropped.
    void request(int organisation);
    /// Drops whatever is on its way.
    void cancel();
    /// The next text is read even if it is the one on screen.
    void forgetText() { m_currentJson.clear(); }
    /// Forgets the cache file too.
    void forgetAll();

signals:
    void loadStarted(const QByteArray& json);
    /// `catalogue()` is a new one.
    void replaced();
    /// The text was the one on screen.
    void confirmed();
    /// The answer asks the app to start the screen over.
    void restartAsked();
    /// The request failed, and the standard message is shown.
    void failed();
    /// The server's answer could not be read, or was too large; only the log says so.
    void unreadable();
    /// Nothing is left to read, whether or not the last text read replaced the menu.
    void readingEnded();

private:
    struct Load {
        QByteArray json;
        int organisation = 0;
        bool isCached = false;
    };

    void LoadMenuFromJson(const Load& load);
    void readNext();
    void apply(const Load& load, CatalogueIndex read);
    QList<int> customersMarks() const;

    CatalogueIndex m_catalogue;
    QByteArray m_currentJson;
    /// The counts and favourite marks as that text has them.
    QList<int> m_marksAsRead;
    /// Texts are read one after another; the first is with the worker.
    QList<Load> m_waiting;
    Worker m_worker;
    int m_latestRequest = 0;
};
