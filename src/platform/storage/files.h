#pragma once

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

/// The files under one folder, which the customer's account alone can read: files 0600, folders 0700. Safe to copy to
/// a worker thread.
class Files {
public:
    explicit Files(const QString& root);

    QString path(const QString& relative) const;
    /// Nothing when the file is missing or larger than `largest` bytes.
    std::optional<QByteArray> read(const QString& relative, qint64 largest = std::numeric_limits<qint64>::max()) const;
    /// Makes missing folders. The file holds either its old or its new content, whenever the app is killed.
    bool write(const QString& relative, const QByteArray& content) const;
    /// Removes a file, or a folder with everything in it. What does not exist counts as removed.
    bool remove(const QString& relative) const;
    /// Narrows what an earlier version left open to others, the root included. Links are left alone.
    void keepPrivate() const;

    /// Makes a folder and whatever is missing above it, each for the customer's account alone.
    static bool makeFolder(const QString& path);

private:
    QString m_root;
};
