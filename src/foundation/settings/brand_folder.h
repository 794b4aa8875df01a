#pragma once

#include "foundation/settings/settings_asset.h"

#include <QJsonObject>

#include <variant>

/// Everything that makes the app one brand's, read from its folder; docs/brands.md describes the files.
struct BrandFolder {
    QString name;
    SettingsScriptable settings;
    QJsonObject sceneValues;
    /// The shared texts, then the brand's own, which override them.
    QList<QJsonObject> texts;

    /// The brand, or one line that says which file is missing or broken.
    static std::variant<BrandFolder, QString> read(const QString& folder, const QString& sharedTextsFile);
    /// A trailing slash is added when it is missing.
    void setServerUrl(const QString& url);
};
