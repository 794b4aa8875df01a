#include "places/choice/places_data.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "places/map/device_location.h"

void LoadAddressesScript::LoadData()
{
    if ((dataOrganisations && !dataOrganisations->data.isEmpty()) || startLoadingDataOrgs)
        return;
    requestOrganisations();
}

void LoadAddressesScript::requestOrganisations()
{
    startLoadingDataOrgs = true;
    // Only the answer to the last request is in the language now chosen.
    const auto isLatest = [this, asked = ++m_organisationsAsked] { return asked == m_organisationsAsked; };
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
    if ((dataDeliveries && !dataDeliveries->data.isEmpty()) || std::exchange(startLoadingDataDeliveries, true))
        return;
    const auto finish = [this](const userDeliveryResponce& answer) {
        startLoadingDataDeliveries = false;
        keepAddresses(answer);
    };
    server()
        .get(addressesPath)
        .unlessCustomerChanged()
        .then<userDeliveryResponce>(this, finish)
        .unreadable([finish] { finish({}); })
        .failed([this] { startLoadingDataDeliveries = false; });
}

void LoadAddressesScript::ReloadDeliveryData()
{
    server()
        .get(addressesPath)
        .unlessCustomerChanged()
        .then<userDeliveryResponce>(this, [this](const auto& answer) { keepAddresses(answer); })
        .failed([this] { startLoadingDataDeliveries = false; });
}

void LoadAddressesScript::SetDataOrganisations(const organisationsResponce& data)
{
    startLoadingDataOrgs = false;
    dataOrganisations = data;
    emit organisationsChanged();
}

void LoadAddressesScript::GetUserLocation(PositionReport callback)
{
    if (m_position)
        callback(float(m_position->latitude), float(m_position->longitude), true);
    startRoutine(reportPosition(std::move(callback)));
}

void LoadAddressesScript::onMade()
{
    // The places' names come in the language that was asked for.
    connect(&localisation(), &Localisation::languageChanged, this, [this] {
        if (dataOrganisations || startLoadingDataOrgs)
            requestOrganisations();
    });
    if (AuthScript* auth = AuthScript::instance())
        connect(auth, &AuthScript::customerChanged, this, [this] {
            startLoadingDataDeliveries = false;
            keepAddresses(std::nullopt);
        });
}

void LoadAddressesScript::keepAddresses(std::optional<userDeliveryResponce> addresses)
{
    dataDeliveries = std::move(addresses);
    emit addressesChanged();
}

Routine LoadAddressesScript::reportPosition(PositionReport callback)
{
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
