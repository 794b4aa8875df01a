/*
 * Drives the map for the screens: its tile style, its camera, its markers, and the signals for the
 * start and end of a movement. Camera moves made by code first stop the inertia and any glide, so
 * that two movers do not pull at the map together. After a drag, a press disarms the rest
 * detector, the release arms it and onFrame counts calm frames; a glide reports its own start and
 * rest when it arrives.
 */
#include "places/map/map_facade.h"

#include "places/map/coordinates.h"

namespace {

// The markers' widths in pixels of a double-density screen, of which they are drawn at 0.7.
constexpr double userMarkerWidth = 77;
constexpr double placeMarkerWidth = 119;
// A place marker comes out 119 × 0.35 = 41.65 units wide.
constexpr double unitsPerMarkerPixel = 0.7 / 2;

} // namespace

void MapStyleSettings::ApplySettings()
{
    Setting::ApplySettings();
    const QStringList styles{MapProvider::dayStyle, MapProvider::nightStyle};
    // value() answers a number outside the list with an empty string, so 2 or -1 is harmless here.
    if (const QString style = styles.value(mapColorScheme.targetInt); !style.isEmpty())
        service<MapProvider>().setMapType(style);
}

void GoogleMapsManager::OpenMap()
{
    Clear();
    node()->show();
}

void GoogleMapsManager::CloseMap()
{
    node()->hide();
    stopCamera();
    // Disarmed, so that a release just before closing does not report a rest from a hidden map.
    canCheckIdle = false;
}

void GoogleMapsManager::Clear()
{
    map->clearMarkers();
    // Without this AddUserMarker could take the old marker for one still on the map and add none.
    userMarker.clear();
}

void GoogleMapsManager::MoveCamera(GeoPoint place, int zoom)
{
    stopCamera();
    map->setCenter(place);
    map->setZoom(zoom);
}

void GoogleMapsManager::AnimateCamera(GeoPoint place, int zoom, bool isUser)
{
    stopCamera();
    // About 111 m of latitude at every zoom. With the centre south of the user, the user appears
    // above the middle of the map.
    if (isUser)
        place.latitude -= 0.001;
    smoothMove->SetLocation(place, zoom);
}

GeoPoint GoogleMapsManager::GetGeoFromScreenCoordinates(QPointF windowPoint) const
{
    return map->placeAt(map->mapFromScene(windowPoint));
}

bool GoogleMapsManager::AddUserMarker(GeoPoint place, double heading)
{
    if (userMarker)
        return true;
    userMarker = addMarker(place, userMarkerTexture.targetTexture, userMarkerWidth, MapMarker::Anchor::Center);
    SetUserMarkerPositionAndRotation(place, heading);
    return false;
}

void GoogleMapsManager::SetUserMarkerPositionAndRotation(GeoPoint place, double heading)
{
    if (!userMarker)
        return;
    userMarker->setPlace(place);
    // The marker takes whole turns, so a heading of 90 degrees becomes 0.25.
    userMarker->setTurn(heading / 360);
}

void GoogleMapsManager::AddMarker(GeoPoint place, int iconID, int index)
{
    const QStringList& icons = markersTexture.targetArray;
    const MapMarker* marker =
        addMarker(place, icons.value(iconID, icons.value(0)), placeMarkerWidth, MapMarker::Anchor::BottomCenter);
    connect(marker, &MapMarker::tapped, this, [this, index] { emit onClickMarker(index); });
}

void GoogleMapsManager::onMade()
{
    Setting::onMade();
    map->setProvider(&service<MapProvider>());
    map->setCenter({startLatitude, startLongitude});
    map->setZoom(startZoom);

    connect(map, &TileMap::pressed, this, &GoogleMapsManager::InvokeStartCamera);
    connect(map, &TileMap::released, this, [this] {
        steps = 0;
        canCheckIdle = true;
    });
    connect(smoothMove, &SmoothMoveExample::arrived, this, [this] {
        // Listeners thus get a start before the rest for a glide too. It also disarms the
        // detector, which might otherwise report this rest again.
        InvokeStartCamera();
        emit onCameraIdle();
    });
}

/// The camera is at rest in the second calm frame after a release, and says so if it has moved since the last time.
void GoogleMapsManager::onFrame(double)
{
    constexpr double calmSpeed = 0.002;
    constexpr double leastMove = 0.00001;
    if (!canCheckIdle)
        return;
    // One fast frame starts the count afresh: calm, fast, calm, calm counts 1, 0, 1, 2 and ends at
    // the fourth.
    steps = dragInertia->speed() < calmSpeed ? steps + 1 : 0;
    if (steps < 2)
        return;
    // Disarmed whether or not the rest is reported. A tap that leaves the centre in place
    // therefore gives onCameraStart without onCameraIdle.
    canCheckIdle = false;
    if (CoordinatesDistanceExtensions::degreesBetween(prevPosition, map->center()) >= leastMove) {
        prevPosition = map->center();
        emit onCameraIdle();
    }
}

void GoogleMapsManager::InvokeStartCamera()
{
    canCheckIdle = false;
    emit onCameraStart();
}

void GoogleMapsManager::stopCamera()
{
    dragInertia->stop();
    smoothMove->stop();
}

MapMarker* GoogleMapsManager::addMarker(GeoPoint place, const QString& texture, double referenceWidth,
                                        MapMarker::Anchor anchor)
{
    const double width = referenceWidth * unitsPerMarkerPixel;
    // The reference points into the cache, so the picture loaded and scaled below is kept for
    // later markers. One that fails to load stays null and is tried again next time.
    QImage& picture = m_pictures[texture];
    // Brought to the screen's own pixels here, since the renderers shrink pictures coarsely.
    if (picture.isNull() && picture.load(texture))
        picture = picture.scaledToWidth(qCeil(width * scene().pixelScale()), Qt::SmoothTransformation);
    MapMarker* marker = map->addMarker(place, picture, anchor);
    // Goes by the stored width, which was rounded up: at a pixel scale of 2, 41.65 units need 83.3
    // pixels, are stored as 84 and drawn at about 0.496. The lower bound of 1 prevents a division
    // by zero when no picture was loaded.
    marker->setScale(width / std::max(picture.width(), 1));
    return marker;
}
