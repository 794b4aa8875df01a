#pragma once

#include "foundation/toolkit/pictures/picture_decoding.h"
#include "foundation/toolkit/pictures/shared_downloads.h"
#include "platform/storage/files.h"

/// What all picture loaders share: the cache folder, the running downloads and the decoded pictures, one copy of each
/// file at each size however many cards show it.
class PictureCache : public QObject {
    Q_OBJECT
public:
    /// A dish's picture takes well under a megabyte, a full-screen slide a few.
    static constexpr qint64 largestPicture = 16 << 20;
    /// A story's clip of half a minute in full HD takes some 20 MB.
    static constexpr qint64 largestVideo = 64 << 20;

    /// The current scene's cache, made at first use from its HttpClient and Files.
    static PictureCache& instance();

    /// The normalised form of an http or https address; any other has none.
    static std::optional<QString> normalise(const QString& address);
    static QString fileName(const QString& normalisedAddress);
    /// What a video's file name ends in. It never holds a slash.
    static QString extension(const QString& normalisedAddress);

    QString path(const QString& fileName) const;
    bool remove(const QString& fileName);
    bool removeAll();
    SharedDownloads& downloads() { return m_downloads; }
    /// A file that was too large is not asked for again in this run.
    bool isRefused(const QString& path) const { return m_refused.contains(path); }
    void refuse(const QString& path) { m_refused.insert(path); }
    /// A file that failed, or did not decode, is not asked for again in this run, so that the many cards that show
    /// one picture do not each ask for it. One that found no server is asked for again once another file has come.
    bool hasFailed(const QString& path) const { return m_failed.contains(path); }
    void fail(const QString& path, bool isForTheRun);

    std::optional<DecodedPicture> recall(const QString& path, QSize frame) const;
    /// The copy of the file decoded for this frame that every card shows: the one kept, or else the one that
    /// `decode` makes, which is then kept. Safe on any thread, so that cards decoding at once keep one copy.
    static DecodedPicture share(const QString& path, QSize frame, const std::function<DecodedPicture()>& decode);

private:
    PictureCache(HttpClient& http, const Files& files, QObject* parent);
    void forget(const QString& path);

    Files m_folder;
    SharedDownloads m_downloads;
    QSet<QString> m_refused;
    /// Whether each failure holds for the whole run.
    QHash<QString, bool> m_failed;
};
