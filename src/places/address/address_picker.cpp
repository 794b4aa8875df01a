/*
 * Turns the place under a map pin into a saved delivery address. When the camera rests,
 * `CheckLocation` asks for the address there, `checkZone` asks who delivers to it, and
 * `showAddress` ends the check with the address or a reason. A check has its number in `m_check`,
 * and raising that number makes earlier answers void. An address found by text fills the same
 * state without these two requests. `SaveAddress` then sends it, and `takeSaved` makes it the
 * chosen delivery place and closes the window.
 */
#include "places/address/address_picker.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/places_data.h"
#include "places/map/coordinates.h"
#include "places/map/device_location.h"

namespace {

// The member pointer picks which id is listed, so one function serves both fields of a save. Zones
// with the ids 4 and 7 give "4,7", in the order of the list, and no zones give an empty text.
QString joined(const QList<OrganizatioPolygonResponce>& zones, int OrganizatioPolygonResponce::*id)
{
    QStringList ids;
    for (const OrganizatioPolygonResponce& zone : zones)
        ids.append(QString::number(zone.*id));
    return ids.join(',');
}

} // namespace

void GetUserLocation::Open(const ChosenBrand&, std::function<void(int)> callback)
{
    details->reset();
    // `data` may still hold the address of an earlier visit, so this flag is what keeps it from
    // being saved before the first check ends.
    isCorrectAddress = false;
    addressLoading = true;
    show([callback = std::move(callback)](int id, const QString&) {
        if (callback)
            callback(id);
    });
    movementPanel->Open();
}

void GetUserLocation::CanBeOpenedNow()
{
    maps().OpenMap();
    startRoutine(pollPosition());
    startRoutine(fadeIn());
    // The first check does not wait for the device's position. A fix that comes later moves the
    // map and starts a new check, which voids this one.
    CheckLocation();
}

void GetUserLocation::UserLocationStart(bool isAnimate)
{
    // Read before `start`, which may change it. A position is used here only if the device was
    // already being located before this call; otherwise the tracker's `located` signal brings the
    // first one.
    const bool wasRunning = DeviceLocation::isRunning();
    // Without a position the place under the pin can still be checked.
    if (!tracker->start())
        return CheckLocation();
    const std::optional<GeoPoint> position = DeviceLocation::position();
    if (!wasRunning || !position)
        return;
    if (isAnimate) {
        // The camera aims 0.0009 degrees north of the device, about 100 metres. No check is
        // started here: the camera's coming to rest does that.
        maps().AnimateCamera({position->latitude + 0.0009, position->longitude}, GoogleMapsManager::houseZoom, true);
    } else {
        centreOnUserOnce(*position);
        CheckLocation();
    }
    tracker->ChangeUserMarker();
}

void GetUserLocation::OpenAutoComplete()
{
    // The search starts from the address found last, or from an empty field when there has been
    // none.
    autocompleteScript->OpenAutocomplete(data ? data->line() : QString());
}

void GetUserLocation::SaveAddress()
{
    // Both tests are needed: `data` outlives a failed check, and `isCorrectAddress` tells whether
    // the server agreed to deliver to it.
    if (!data || !isCorrectAddress)
        return;
    // `check` has just set the marks, and the full panel brings the marked fields into view.
    if (!details->check())
        return movementPanel->OpenFull();

    saving = true;
    // The customer may leave and open the window again before the answer comes. Comparing this
    // number with `visit()` tells whether the answer still belongs to the window as it is now.
    const int sentIn = visit();
    // A copy, because the fields and the pin can change while the request runs, and both the
    // chosen name and `findSaved` need what was really sent.
    const userDeliveryResponceArr sent = addressToSave();
    server()
        .post("NewApi/User/AddUserAddress.php")
        .field("Lattitude", data->geometry.location.lat)
        .field("Longitude", data->geometry.location.lng)
        .field("Country", sent.country)
        .field("City", sent.city)
        .field("Street", sent.street)
        .field("IsPrivateHouse", sent.isPrivateHouse)
        .field("HouseNumber", sent.houseNumber)
        .field("Apt", details->inputApt->text())
        .field("Entreance", sent.entreance)
        .field("Floor", sent.floor)
        .field("DoorNumber", sent.doorNumber)
        .field("Commentory", sent.commentory)
        .field("PolygonID", joined(dataOrganisation.polygons, &OrganizatioPolygonResponce::polygonID))
        .field("OrganisationID", joined(dataOrganisation.polygons, &OrganizatioPolygonResponce::organisationID))
        .unlessCustomerChanged()
        .then<DefaultResponce>(this,
                               [this, sentIn, sent](const DefaultResponce& answer) {
                                   if (sentIn == visit())
                                       takeSaved(answer, sent.line(), sent.city);
                                   else if (answer.isSaved()) // The customer has left: it is listed, not chosen.
                                       LoadAddressesScript::instance()->ReloadDeliveryData();
                               })
        .changes(AfterLoss::ReadAgain,
                 [this, sentIn, sent] {
                     LoadAddressesScript::instance()->readAddressesAgain(
                         [this, sentIn, sent](const userDeliveryResponce* addresses) {
                             if (sentIn == visit())
                                 findSaved(sent, addresses);
                         });
                 })
        .unreadableFails()
        .failed([this, sentIn] {
            // A failure from an earlier visit must not clear the flag of a save made in this one.
            if (sentIn == visit())
                saving = false;
        });
}

void GetUserLocation::onMade()
{
    connect(autocompleteScript, &AutocompleteAddress::found, this, &GetUserLocation::SetAddressFromAutocomplete);
    // The flag also remembers that the camera set off while this window was shown.
    connect(&maps(), &GoogleMapsManager::onCameraStart, this, [this] { tracker->isPaused = isShown(); });
    connect(&maps(), &GoogleMapsManager::onCameraIdle, this, [this] {
        // The exchange reads the flag and clears it, so one move leads to one check, and a rest
        // after a move that began with the window hidden leads to none.
        if (std::exchange(tracker->isPaused, false))
            CheckLocation();
    });
    connect(tracker, &UserTracker::located, this, [this](GeoPoint position) {
        // Only the fix that really moves the map needs a new check; later ones leave the pin's
        // place alone.
        if (centreOnUserOnce(position))
            CheckLocation();
    });
}

void GetUserLocation::onFrame(double)
{
    // About three metres: more than the map creeps on after it has reported its rest.
    constexpr double tolerance = 0.00003;
    // Compared with the place of the last check, not with the device. A pin 0.0001 degrees off,
    // about 11 metres, counts as away.
    isPinAway = CoordinatesDistanceExtensions::degreesBetween(placeUnderPin(), currentLocation) > tolerance;
}

void GetUserLocation::onHidden()
{
    MapWindow::onHidden();
    // Voids the answers still on their way, so that none changes the address or shows an error
    // after the window has gone.
    ++m_check;
    autocompleteScript->CloseObject();
}

GeoPoint GetUserLocation::placeUnderPin() const
{
    return maps().GetGeoFromScreenCoordinates(centerMarker->mapToScene({}));
}

Routine GetUserLocation::fadeIn()
{
    co_await waitFrames(3);
    animFadeMap->SetTrigger("Start");
}

Routine GetUserLocation::pollPosition()
{
    for (int reading = 0; reading < DeviceLocation::readings; ++reading) {
        // The wait comes first, so the first reading is taken one interval after the opening.
        co_await waitSeconds(DeviceLocation::readingInterval);
        UserLocationStart(false);
    }
}

// Returns true only for the call that moves the map. The flag is shared with
// `SetAddressFromAutocomplete`, and `Open` does not clear it, so a later opening does not centre
// the map this way again.
bool GetUserLocation::centreOnUserOnce(GeoPoint position)
{
    if (std::exchange(is_moved_from_start, true))
        return false;
    maps().MoveCamera(position, GoogleMapsManager::houseZoom);
    return true;
}

template <class Answer>
void GetUserLocation::askAboutPin(const QString& path, const QString& failureText,
                                  std::function<void(const Answer&)> handle)
{
    // Copied, not raised: both requests of one check carry the same number, so a single newer
    // check voids whichever of them is under way.
    const int check = m_check;
    Request request = server().post(path);
    request.withLanguage()
        .field("Lattitude", coordinateText(currentLocation.latitude))
        .field("Longitude", coordinateText(currentLocation.longitude));
    request.then<Answer>(this, [this, check, handle](const Answer& answer) {
        if (check == m_check)
            handle(answer);
    });
    request.unreadableFails().failedWith([this, check, failureText](const QString& error) {
        if (check != m_check)
            return;
        showError(error);
        // The error itself goes to a message, while the address line gets the caller's text and
        // saving stays barred.
        showAddress(failureText, false);
    });
}

void GetUserLocation::CheckLocation()
{
    // Must come before `askAboutPin`, which copies the number for its answers.
    ++m_check;
    // Fixed once for the whole check, so that the address and the zone are asked for the same
    // point even if the map moves in between.
    currentLocation = placeUnderPin();
    addressLoading = true;
    isCorrectAddress = false;
    const QString failed = localised("Comon/Error", "Ошибка");
    askAboutPin<GeocodingResponce>("NewApi/GoogleAPI/ReverseGeocoding.php", failed, [this](const auto& answer) {
        if (answer.results.isEmpty())
            return showAddress(answer.error.wordsOr(localised("Vantrel/DeliveryDisabled", "Не доставляем сюда :(")),
                               false);
        // The first result is taken as the address. `checkZone` reads it at once, so it has to be
        // stored before that call.
        data = answer.results.first();
        checkZone();
    });
}

void GetUserLocation::checkZone()
{
    askAboutPin<OrganizationResponce>(OrganizationResponce::path,
                                      localised("Vantrel/GetAdressFail", "Ошибка получения адреса"),
                                      [this, name = data->line()](const OrganizationResponce& answer) {
                                          dataOrganisation = answer;
                                          // The same line shows the address when it is served, and
                                          // the server's reason when it is not.
                                          showAddress(answer.success ? name : answer.whyNotServed(), answer.success);
                                      });
}

void GetUserLocation::showAddress(const QString& text, bool isServed)
{
    addressText = text;
    addressLoading = false;
    isCorrectAddress = isServed;
    // Marks left by a refused save do not carry over to the new address.
    details->hideMarks();
}

void GetUserLocation::SetAddressFromAutocomplete(const GeocodingResponceResults& result,
                                                 const OrganizationResponce& orgData)
{
    // Neither an earlier check nor a late first fix may take the pin from the chosen address.
    ++m_check;
    is_moved_from_start = true;
    data = result;
    // The search has already asked who delivers here, so its answer is kept and no zone check
    // follows.
    dataOrganisation = orgData;
    const GeocodingResponceLocation& point = result.geometry.location;
    maps().MoveCamera({parseNumber(point.lat), parseNumber(point.lng)}, GoogleMapsManager::houseZoom);
    // Read back from the pin after the move, since `onFrame` compares this value with the same
    // kind of reading.
    currentLocation = placeUnderPin();
    showAddress(result.line(), true);
    movementPanel->CloseToMiddle();
}

userDeliveryResponceArr GetUserLocation::addressToSave() const
{
    // Reads `data` without a test, so it may be called only when an address is present, as
    // `SaveAddress` makes sure.
    return {.country = data->GetPartOfGeocoding("country"),
            .city = data->city(),
            .street = data->street(),
            .isPrivateHouse = details->isPrivateHouse.value(),
            .houseNumber = data->houseNumber(),
            .entreance = details->inputEntrance->text(),
            .floor = details->inputFloor->text(),
            .doorNumber = details->inputCode->text(),
            .commentory = details->inputCommentory->text()};
}

/// The answer to a save was lost, and the server's list tells whether it was made: a second save would be a copy.
void GetUserLocation::findSaved(const userDeliveryResponceArr& sent, const userDeliveryResponce* addresses)
{
    saving = false;
    // Null means that the list could not be read either, so the outcome stays unknown and the
    // customer is asked to look before saving again.
    if (!addresses)
        return ShowMessage::instance()->Show(
            localised("Places/SaveUnknown", "Адрес мог сохраниться. Прежде чем сохранять его снова, посмотрите, "
                                            "есть ли он среди ваших адресов."),
            localised("Places/SaveUnconfirmed", "Сохранение не подтверждено"));
    const auto isSent = [&sent](const userDeliveryResponceArr& address) {
        return std::tie(address.street, address.houseNumber, address.isPrivateHouse, address.entreance, address.floor,
                        address.doorNumber) == std::tie(sent.street, sent.houseNumber, sent.isPrivateHouse,
                                                        sent.entreance, sent.floor, sent.doorNumber);
    };
    const QList<userDeliveryResponceArr> listed = addresses->data.toList();
    // Searched from the end: if the rows at 1 and 4 both match, the one at 4 is taken.
    const auto saved = std::find_if(listed.rbegin(), listed.rend(), isSent);
    if (saved == listed.rend())
        return showError(localised("Places/SaveFailed", "Не удалось сохранить адрес. Попробуйте ещё раз."));
    // Builds the answer that was lost from the listed row, so a recovered save ends just like an
    // ordinary one.
    takeSaved({.id = saved->id, .id_org = saved->organisationID, .success = true}, sent.line(), sent.city);
}

void GetUserLocation::takeSaved(const DefaultResponce& answer, const QString& name, const QString& city)
{
    // Stays set after a success, while the window closes, and is cleared by a refusal.
    saving = answer.isSaved();
    if (!answer.isSaved())
        return showRefusal(answer, localised("Places/SaveFailed", "Не удалось сохранить адрес. Попробуйте ещё раз."));
    DeliveryChoice::set(DeliveryChoice::Delivery, answer.id, answer.id_org, name);
    // An address without a city leaves the earlier city name in place.
    if (!city.isEmpty())
        DeliveryChoice::setCityName(city);
    sendChoiceAndClose(answer.id, name);
}
