#pragma once

#include "foundation/settings/setting.h"
#include "places/map/map_glide.h"
#include "places/map/map_inertia.h"

/// Gives the maps the brand's day or night tiles.
class MapStyleSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    /// 0 is day and 1 night; any other number leaves the style as it is.
    SETTING(SettingInt, mapColorScheme, "mapColorScheme")

public:
    void ApplySettings() override;
};

/// The one map as the screens use it: its camera, its markers, and word of when it starts to move and comes to rest.
class GoogleMapsManager : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(GoogleMapsManager)
    SETTING(SettingTexture, userMarkerTexture, "userMarker")
    SETTING(SettingArrayIcons, markersTexture, "placeMarkers")
    SCENE_REF(TileMap, map)
    SCENE_REF(SmoothMoveExample, smoothMove)
    SCENE_REF(DragAndZoomInertia, dragInertia)
    // Where the map stands until something moves it.
    SCENE_VALUE(double, startLatitude)
    SCENE_VALUE(double, startLongitude)
    SCENE_VALUE(double, startZoom, 18)

public:
    /// The zoom at which single houses are told apart.
    static constexpr int houseZoom = 20;

    /// Shows the map without markers.
    void OpenMap();
    void CloseMap();
    void Clear();

    void MoveCamera(GeoPoint place, int zoom);
    /// With `isUser` it aims a little south of the place.
    void AnimateCamera(GeoPoint place, int zoom, bool isUser = false);
    GeoPoint GetGeoFromScreenCoordinates(QPointF windowPoint) const;

    /// Returns true, and changes nothing, when the marker is there already. Headings are in degrees.
    bool AddUserMarker(GeoPoint place, double heading);
    void SetUserMarkerPositionAndRotation(GeoPoint place, double heading);
    /// `index` is what `onClickMarker` reports. An icon number that has no icon gets the first.
    void AddMarker(GeoPoint place, int iconID, int index);

signals:
    void onClickMarker(int index);
    /// A finger came down, or a glide is about to report its rest.
    void onCameraStart();
    void onCameraIdle();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;

private:
    void InvokeStartCamera();
    void stopCamera();
    MapMarker* addMarker(GeoPoint place, const QString& texture, double referenceWidth, MapMarker::Anchor anchor);

    QPointer<MapMarker> userMarker;
    /// The rest detector is armed, and has counted this many calm frames.
    bool canCheckIdle = false;
    int steps = 0;
    /// The centre at the last rest that was reported.
    GeoPoint prevPosition;
    QHash<QString, QImage> m_pictures;
};
