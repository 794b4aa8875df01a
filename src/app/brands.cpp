/*
 * Finds a brand by name beside the executable or by folder anywhere, and reads it or returns the
 * reason it cannot.
 */
#include "app/brands.h"

#include <QCoreApplication>
#include <QDir>

QString brandsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" BRANDS_FOLDER);
}

std::variant<BrandFolder, QString> readBrand(const QString& nameOrFolder)
{
    const QDir shipped(brandsFolder());
    // A plain name prefers the shipped brand: `cafe` means that one if it has a settings.json,
    // while `./cafe` is always a folder.
    const bool isShipped = !nameOrFolder.contains('/') && shipped.exists(nameOrFolder + "/settings.json");
    if (!isShipped && !QDir(nameOrFolder).exists())
        return nameOrFolder + ": no such brand or folder";
    return BrandFolder::read(isShipped ? shipped.filePath(nameOrFolder) : nameOrFolder, shipped.filePath("texts.json"));
}
