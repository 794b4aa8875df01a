#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The files under one folder. Safe to copy to a worker thread.
class Files {
public:
    explicit Files(const QString& root);

    QString path(const QString& relative) const;
    std::optional<QByteArray> read(const QString& relative) const;
    /// Makes missing folders. The file holds either its old or its new content, whenever the app is killed.
    bool write(const QString& relative, const QByteArray& content) const;
    /// Removes a file, or a folder with everything in it. What does not exist counts as removed.
    bool remove(const QString& relative) const;

private:
    QString m_root;
};
