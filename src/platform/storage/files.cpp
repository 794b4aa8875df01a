#include "platform/storage/files.h"

#include "engine/log.h"

#include <QDir>
#include <QSaveFile>

Files::Files(const QString& root) : m_root(QDir(root).absolutePath()) {}

QString Files::path(const QString& relative) const
{
    return m_root + '/' + relative;
}

std::optional<QByteArray> Files::read(const QString& relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Files::write(const QString& relative, const QByteArray& content) const
{
    QSaveFile file(path(relative));
    const bool written = QFileInfo(file.fileName()).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
                         file.write(content) == content.size() && file.commit();
    if (!written)
        qCWarning(appLog, "Cannot write %s", qUtf8Printable(file.fileName()));
    return written;
}

bool Files::remove(const QString& relative) const
{
    const QFileInfo entry(path(relative));
    if (entry.isDir())
        return QDir(entry.filePath()).removeRecursively();
    return !entry.exists() || QFile::remove(entry.filePath());
}
