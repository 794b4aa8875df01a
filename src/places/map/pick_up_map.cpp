/*
 * Lets the customer choose a pick-up point on a map, where a marker, a card and a line stand for
 * each place and share one index into orgList. Open stores the places and shows the window; once
 * the opening animation has ended, CanBeOpenedNow starts two routines, one that builds the markers
 * and cards and one that reads the position at intervals. A choice made on the markers, the cards
 * or the lines ends in makeCurrent, which sets the index that SaveAddress reads.
 */
#include "places/map/pick_up_map.h"

#include "engine/text/localisation.h"
#include "foundation/text/formats.h"
#include "places/choice/delivery_choice.h"
#include "places/map/coordinates.h"
#include "places/map/device_location.h"

namespace {

Coordinates positionOf(const organisationsResponceArr& place)
{
    return {place.lattitude, place.longitude};
}

} // namespace

void ShowOrganisationsOnMap::Open(const ChosenBrand& brand, const organisationsResponce& dataOrganisations,
                                  std::function<void(int, const QString&)> callback)
{
    orgList = dataOrganisations.data;
    if (brand)
        orgList.removeIf([&](const organisationsResponceArr& place) { return place.brandID != brand->id; });
    // Reset before the window shows, so that an order cannot be placed on the strength of an
    // earlier visit; build sets both again once the places are laid out.
    loading = true;
    canOrder = false;
    show(std::move(callback));
}

void ShowOrganisationsOnMap::CanBeOpenedNow()
{
    maps().OpenMap();
    startRoutine(build());
    startRoutine(readPosition());
}

void ShowOrganisationsOnMap::SaveAddress()
{
    // With no places currentID is 0 and so is the size, so the call ends here and nothing is
    // stored.
    if (currentID >= orgList.size())
        return;
    const organisationsResponceArr place = orgList.value(currentID);
    saving = true;
    // Has to come before sendChoiceAndClose, which sends whatever is stored at that moment.
    DeliveryChoice::set(DeliveryChoice::PickUp, 0, place.id, place.name);
    sendChoiceAndClose(place.id, place.name);
}

void ShowOrganisationsOnMap::onMade()
{
    connect(&maps(), &GoogleMapsManager::onClickMarker, this, [this](int index) {
        swipeMarkers->SelectElement(index);
        scrollLines->SelectLine(index);
        makeCurrent(index);
    });
}

Routine ShowOrganisationsOnMap::readPosition()
{
    // Each pass asks the service to start again, so location that is switched on while the map is
    // open is still picked up by a later pass.
    for (int reading = 0; reading < DeviceLocation::readings; ++reading) {
        if (tracker->start())
            tracker->ChangeUserMarker();
        co_await waitSeconds(DeviceLocation::readingInterval);
    }
}

Routine ShowOrganisationsOnMap::build()
{
    co_await waitFrames(3);
    SpawnData();
    co_await waitFrames(2);
    animFadeMap->SetTrigger("Start");
    loading = false;
    canOrder = !orgList.isEmpty();
}

void ShowOrganisationsOnMap::SpawnData()
{
    // Read once for the sorting and the distances: a position that arrives later moves the
    // customer's marker but leaves the cards as they are.
    const std::optional<Coordinates> user = DeviceLocation::position();
    const auto kilometres = [&](const organisationsResponceArr& place) {
        return CoordinatesDistanceExtensions::DistanceTo(*user, positionOf(place));
    };
    // The projection dereferences the position, so it may run only when there is one; otherwise
    // the given order stays and the cards carry no distance.
    if (user)
        std::ranges::stable_sort(orgList, {}, kilometres);

    scrollLines->Init(
        [this](int index) {
            swipeMarkers->SelectElement(index);
            makeCurrent(index);
        },
        int(orgList.size()));
    QList<std::pair<QString, QString>> cards;
    for (int index = 0; const organisationsResponceArr& place : std::as_const(orgList)) {
        const QString distance =
            user ? numberText(roundToEven(kilometres(place), 2)) + ' ' + localised("Places/Km", "км") : QString();
        cards.append({place.name, distance});
        // Numbered after the sorting, so that index 2 means the third place for marker, card and
        // line alike.
        maps().AddMarker(positionOf(place), place.markerID, index++);
    }
    swipeMarkers->ShowTexts(cards, [this](int index) {
        scrollLines->SelectLine(index);
        makeCurrent(index);
    });

    // An earlier visit may have left another index, which need not exist in this list.
    currentID = 0;
    swipeMarkers->SelectElement(0);
    scrollLines->SelectLine(0);
    if (!orgList.isEmpty())
        maps().MoveCamera(positionOf(orgList.first()), GoogleMapsManager::houseZoom);
}

void ShowOrganisationsOnMap::makeCurrent(int index)
{
    currentID = index;
    maps().AnimateCamera(positionOf(orgList.value(index)), GoogleMapsManager::houseZoom);
}
