#include "places/choice/places_data.h"

#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "places/map/device_location.h"

void LoadAddressesScript::LoadData()
{
    if ((dataOrganisations && !dataOrganisations->data.isEmpty()) || std::exchange(startLoadingDataOrgs, true))
        return;
    const auto giveUp = [this] { startLoadingDataOrgs = false; };
    server()
        .get(organisationsPath)
        .then<organisationsResponce>(this, [this](const auto& answer) { SetDataOrganisations(answer); })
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
