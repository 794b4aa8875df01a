#pragma once

#include "platform/map/tile_source.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Decides which tiles every map of the app shows: those of the active tile type, by day or by night.
class MapProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the one provider from the brand's data.")
public:
    static constexpr auto dayStyle = "nokia.normaldaygreymobile";
    static constexpr auto nightStyle = "nokia.normalnightgreymobile";

    /// `types` holds the settings of each tile type under its name.
    explicit MapProvider(QJsonObject types = {}, QObject* parent = nullptr);

    /// A style's name picks day or night and keeps the active type. Any other name becomes the active type;
    /// while that has no usable settings, the maps keep the tiles they have.
    void setMapType(const QString& name);

    /// Loads a JSON text into the active type. A text that cannot be used changes nothing and gives false.
    bool loadSettings(const QString& json);

    QString mapType() const { return m_type; }
    bool isNight() const { return m_night; }
    TileSource source() const;

signals:
    void changed();

private:
    bool drawFrom(const QJsonObject& settings);

    QJsonObject m_types;
    QString m_type;
    QJsonObject m_settings; ///< The last usable ones.
    bool m_night = false;
};
