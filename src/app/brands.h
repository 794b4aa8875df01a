#pragma once

#include "foundation/settings/brand_folder.h"

/// The folder of the shipped brands and of the texts that they share.
QString brandsFolder();
/// A shipped brand by its name, or any brand by its folder.
std::variant<BrandFolder, QString> readBrand(const QString& nameOrFolder);
