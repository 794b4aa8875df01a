#include "platform/storage/files.h"

#include "engine/log.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

namespace {

constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions privateFolder = privateFile | QFile::ExeOwner;
/// QFile reports the owner's rights twice, as the user's too.
constexpr QFile::Permissions ownersRights = privateFolder | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

void narrow(const QFileInfo& entry)
{
    const QFile::Permissions wanted = entry.isDir() ? privateFolder : privateFile;
    if ((entry.permissions() & ~ownersRights).toInt() != 0 || (entry.permissions() & privateFolder) != wanted)
        QFile::setPermissions(entry.filePath(), wanted);
}

} // namespace

Files::Files(const QString& root) : m_root(QDir(root).absolutePath()) {}

QString Files::path(const QString& relative) const
{
    return m_root + '/' + relative;
}

std::optional<QByteArray> Files::read(const QString& relative, qint64 largest) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largest)
        return std::nullopt;
    return file.readAll();
}

bool Files::write(const QString& relative, const QByteArray& content) const
{
    QSaveFile file(path(relative));
    // The new file takes the mode of the one it replaces; an earlier version's may be open to others. A full disk may
    // refuse only the buffered end of the content, so the file is flushed and its error asked before it replaces the
    // old one: committed, a cut or empty file would take the place of a good one.
    const bool written = makeFolder(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(privateFile) && file.write(content) == content.size() && file.flush() &&
                         file.error() == QFileDevice::NoError && file.commit();
    if (!written) {
        qCWarning(appLog, "Cannot write %s: %s", qUtf8Printable(file.fileName()), qUtf8Printable(file.errorString()));
        file.cancelWriting();
    }
    return written;
}

bool Files::remove(const QString& relative) const
{
    const QFileInfo entry(path(relative));
    if (entry.isDir())
        return QDir(entry.filePath()).removeRecursively();
    return !entry.exists() || QFile::remove(entry.filePath());
}

void Files::keepPrivate() const
{
    const QFileInfo root(m_root);
    if (!root.isDir() || root.isSymLink())
        return;
    narrow(root);
    for (QDirIterator entries(m_root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.isSymLink())
            narrow(entry);
    }
}

bool Files::makeFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString above = QFileInfo(folder).path();
    return above != folder && makeFolder(above) && (QDir().mkdir(folder, privateFolder) || QFileInfo(folder).isDir());
}
