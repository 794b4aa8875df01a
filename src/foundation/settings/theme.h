#pragma once

#include <QQmlEngine>
#include <QQmlPropertyMap>

/// The settings asset as plain QML sees it: `color: Theme.accent`, `font: Theme.titleFont`. It has the asset's colours,
/// fonts, textures, numbers, flags and texts under their keywords.
class Theme : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Theme();
};

/// The brand's scene values, for the scenes to wire: `app_id: SceneValues.pushApplicationId`.
class SceneValues : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    SceneValues();
};
