/*
 * Fetches and keeps two lists, the brand's places and the customer's saved addresses, and passes
 * on the device's position. A flag for each list marks a load on its way, so the load calls can be
 * repeated freely, and each list has one function that stores it and emits its change signal. A
 * language change fetches the places again, and a change of customer drops the addresses. After a
 * fresh address list the current delivery choice is checked against it, and forgotten if its
 * address is gone.
 */
#include "places/choice/places_data.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "places/choice/delivery_choice.h"
#include "places/map/device_location.h"

void LoadAddressesScript::LoadData()
{
    // An answer with an empty list does not count as loaded, so the next call asks again.
    if ((dataOrganisations && !dataOrganisations->data.isEmpty()) || startLoadingDataOrgs)
        return;
    requestOrganisations();
}

void LoadAddressesScript::requestOrganisations()
{
    startLoadingDataOrgs = true;
    // Only the answer to the last request is in the language now chosen.
    const auto isLatest = [this, asked = ++m_organisationsAsked] { return asked == m_organisationsAsked; };
    // The failure of an outdated request must leave the flag up, since a newer one is still on its
    // way. With two requests out the counter is 2, so a failure of the first compares 1 with 2 and
    // does nothing.
    const auto giveUp = [this, isLatest] {
        if (isLatest())
            startLoadingDataOrgs = false;
    };
    server()
        .get(organisationsPath)
        .withLanguage()
        .then<organisationsResponce>(this,
                                     [this, isLatest](const auto& answer) {
                                         if (isLatest())
                                             SetDataOrganisations(answer);
                                     })
        .unreadable(giveUp)
        .failed(giveUp);
}

void LoadAddressesScript::LoadDeliveryData()
{
    // The exchange is reached only when no entries are held. It tests and raises the flag in one
    // step, so a second call before the answer returns here.
    if ((dataDeliveries && !dataDeliveries->data.isEmpty()) || std::exchange(startLoadingDataDeliveries, true))
        return;
    // An unreadable answer is stored as an empty list, which the listeners hear of, while a failed
    // request only lowers the flag and leaves the held list as it was.
    const auto finish = [this](const userDeliveryResponce& answer) {
        startLoadingDataDeliveries = false;
        keepAddresses(answer);
    };
    server()
        .get(addressesPath)
        .unlessCustomerChanged()
        .then<userDeliveryResponce>(this,
                                    [this, finish, chosen = DeliveryChoice::addressId()](const auto& answer) {
                                        finish(answer);
                                        dropChoiceUnlisted(chosen);
                                    })
        .unreadable([finish] { finish({}); })
        .failed([this] { startLoadingDataDeliveries = false; });
}

void LoadAddressesScript::readAddressesAgain(AddressesRead done)
{
    const auto unread = [this, done] {
        startLoadingDataDeliveries = false;
        if (done)
            done(nullptr);
    };
    Request request = server().get(addressesPath);
    request.unlessCustomerChanged()
        .then<userDeliveryResponce>(this,
                                    [this, done, chosen = DeliveryChoice::addressId()](const auto& answer) {
                                        // The list is stored and the choice checked before the
                                        // caller is told, so `done` finds both up to date. A
                                        // refused answer is stored too, but reaches the caller as
                                        // null.
                                        keepAddresses(answer);
                                        dropChoiceUnlisted(chosen);
                                        if (done)
                                            done(answer.error ? nullptr : &answer);
                                    })
        .unreadable(unread);
    // A caller that asked tells the customer what the failure means for it.
    done ? request.failedWith([unread](const QString&) { unread(); }) : request.failed(unread);
}

void LoadAddressesScript::SetDataOrganisations(const organisationsResponce& data)
{
    // Lowering the flag does not outdate a request still under way: that goes by the counter, so
    // its answer will replace the list given here.
    startLoadingDataOrgs = false;
    dataOrganisations = data;
    emit organisationsChanged();
}

void LoadAddressesScript::GetUserLocation(PositionReport callback)
{
    // The known position goes out at once and the readings follow, so the callback must be able to
    // take several calls.
    if (m_position)
        callback(float(m_position->latitude), float(m_position->longitude), true);
    startRoutine(reportPosition(std::move(callback)));
}

void LoadAddressesScript::onMade()
{
    // The places' names come in the language that was asked for.
    connect(&localisation(), &Localisation::languageChanged, this, [this] {
        // If the places were never asked for, a new language needs no request. One still on its
        // way counts, as it was made in the old language.
        if (dataOrganisations || startLoadingDataOrgs)
            requestOrganisations();
    });
    if (AuthScript* auth = AuthScript::instance())
        connect(auth, &AuthScript::customerChanged, this, [this] {
            // The flag belongs to the former customer's request, and left up it would keep
            // LoadDeliveryData from asking for the new customer.
            startLoadingDataDeliveries = false;
            keepAddresses(std::nullopt);
        });
}

void LoadAddressesScript::keepAddresses(std::optional<userDeliveryResponce> addresses)
{
    dataDeliveries = std::move(addresses);
    emit addressesChanged();
}

/// A delivery to an address that the server no longer lists cannot be ordered. A choice made while the list was on
/// its way may be of an address that it could not hold yet.
void LoadAddressesScript::dropChoiceUnlisted(int chosenWhenAsked)
{
    // A refused answer does not tell which addresses exist, so it leaves the choice alone. If
    // address 7 was chosen when asking and 9 is chosen now, 9 stays, listed or not.
    if (DeliveryChoice::type() != DeliveryChoice::Delivery || DeliveryChoice::addressId() != chosenWhenAsked ||
        !dataDeliveries || dataDeliveries->error)
        return;
    if (std::ranges::find(dataDeliveries->data, chosenWhenAsked, &userDeliveryResponceArr::id) !=
        dataDeliveries->data.end())
        return;
    // Forgotten before the signal, so that a listener already finds no choice.
    DeliveryChoice::forgetType();
    emit chosenAddressGone();
}

Routine LoadAddressesScript::reportPosition(PositionReport callback)
{
    // Readings fall 0, 0.5 and 1 s after the start, and the wait after the third ends the routine
    // at 1.5 s. The service is started anew for each one, so location switched on meanwhile is
    // noticed by the next.
    for (int reading = 0; reading < DeviceLocation::readings; ++reading) {
        if (DeviceLocation::start()) {
            m_position = DeviceLocation::position();
            if (m_position)
                callback(float(m_position->latitude), float(m_position->longitude), true);
        }
        co_await waitSeconds(DeviceLocation::readingInterval);
    }
    if (!m_position)
        callback(0, 0, false);
}
