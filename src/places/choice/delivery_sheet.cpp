/*
 * Runs the sheet in which a saved address or a pick-up place is chosen. Its lists are fed from
 * LoadAddressesScript, by signals and by a catch-up in onCreated for data that came earlier. The
 * choice goes to the hub, either from the marked row or through a screen of the hub's, for which
 * the sheet hides itself. Both ways end in finish, which closes the sheet and runs the callback
 * given to Open.
 */
#include "places/choice/delivery_sheet.h"

#include "foundation/server/token_store.h"
#include "places/choice/places_data.h"

void DeliverySelectionPanel::Open(bool delivery, bool canChangeType, std::function<void()> callback)
{
    sheet->Open(SheetMovement::Middle, false);
    m_callback = std::move(callback);
    showsTypeSwitch = canChangeType;
    // selectTab clears isCityChoose, so the city setting has to be applied after it.
    selectTab(delivery);
    isCityChoose = settings->isNeedCitySelector.targetBool;
    if (isCityChoose)
        chooseCity->OpenWindow();

    // A list whose load has failed would otherwise wait for ever.
    LoadAddressesScript& places = *LoadAddressesScript::instance();
    if (!places.dataOrganisations)
        places.LoadData();
    // Addresses are requested only if the customer can reach their tab in this opening.
    if (!places.dataDeliveries && (delivery || canChangeType))
        places.LoadDeliveryData();
}

void DeliverySelectionPanel::SaveAddress()
{
    // On the city step the button only leads on to the list of the current tab; saving takes
    // another press.
    if (isCityChoose)
        return OnChooseCityApply();
    if (auto* hub = findInScene<DeliveryHub>())
        hub->SaveAddress(currentList().targetID, isDelivery);
    finish();
}

void DeliverySelectionPanel::AddUserLocation()
{
    if (AuthScript::isGuest())
        AuthScript::instance()->DeleteAccount();
    else if (auto* hub = findInScene<DeliveryHub>())
        hub->SetUserLocation(deliveryList->selectedBrand(), stepAside());
}

void DeliverySelectionPanel::ShowOnMap()
{
    // stepAside hides the sheet while the arguments are evaluated, so it must be called only once
    // a hub is found that can bring the sheet back.
    if (auto* hub = findInScene<DeliveryHub>())
        hub->ShowOnMap(restourantList->selectedBrand(), dataOrganisations, stepAside());
}

void DeliverySelectionPanel::ChangeDeliveryAddress(int id)
{
    if (auto* hub = findInScene<DeliveryHub>())
        hub->ChangeUserLocation(id, stepAside());
}

void DeliverySelectionPanel::SetDeliveryDataData(const userDeliveryResponce& data)
{
    QList<PlaceList::Entry> entries;
    for (const userDeliveryResponceArr& address : data.data)
        entries.append({address.id, address.brandID, address.line()});
    deliveryList->setEntries(entries);
}

void DeliverySelectionPanel::SetOrganisationsData(const organisationsResponce& data)
{
    // Stored first, since listOrganisations reads the places from this member, also when it runs
    // later with a position.
    dataOrganisations = data;
    // The places show at once in the server's order, until the device's position, which may take a while, sorts them.
    listOrganisations(0, 0, false);
    LoadAddressesScript::instance()->GetUserLocation(std::bind_front(&DeliverySelectionPanel::listOrganisations, this));
}

void DeliverySelectionPanel::onMade()
{
    LoadAddressesScript* places = LoadAddressesScript::instance();
    connect(places, &LoadAddressesScript::organisationsChanged, this, &DeliverySelectionPanel::showOrganisations);
    connect(places, &LoadAddressesScript::addressesChanged, this, &DeliverySelectionPanel::showAddresses);
}

void DeliverySelectionPanel::onCreated()
{
    // The sheet may be made after the places came. Its lists are ready only now.
    const LoadAddressesScript* places = LoadAddressesScript::instance();
    if (places->dataOrganisations)
        showOrganisations();
    if (places->dataDeliveries)
        showAddresses();
}

void DeliverySelectionPanel::showOrganisations()
{
    SetOrganisationsData(LoadAddressesScript::instance()->dataOrganisations.value_or(organisationsResponce()));
}

void DeliverySelectionPanel::showAddresses()
{
    // The addresses can be absent when the change is signalled; the list then shows loading
    // instead of old rows.
    if (const LoadAddressesScript* places = LoadAddressesScript::instance(); places->dataDeliveries)
        SetDeliveryDataData(*places->dataDeliveries);
    else
        deliveryList->showLoading();
}

void DeliverySelectionPanel::onShown()
{
    // The exchange empties the member, so a waiting position is used once; with none waiting the
    // rows stay as they are.
    if (const std::optional<Position> position = std::exchange(m_unlisted, std::nullopt))
        listOrganisations(position->latitude, position->longitude, position->found);
}

void DeliverySelectionPanel::selectTab(bool delivery)
{
    isCityChoose = false;
    isDelivery = delivery;
    // currentList() depends on isDelivery, so the tab is set before its list is reset.
    currentList().restart();
}

void DeliverySelectionPanel::listOrganisations(float latitude, float longitude, bool found)
{
    // Positions keep coming while the menu scrolls, and a closed sheet need not pay for its rows in those frames.
    if (!isShown()) {
        // A later position overwrites an earlier one, so at most one listing is made when the
        // sheet shows. The places themselves are already in dataOrganisations.
        m_unlisted = Position{latitude, longitude, found};
        return;
    }
    // Sorting a copy keeps the server's order in dataOrganisations. The stable sort then leaves
    // places at equal distance in that order.
    QList<organisationsResponceArr> places = dataOrganisations.data;
    if (found)
        std::ranges::stable_sort(places, {},
                                 [&](const auto& place) { return place.distanceFromUser(latitude, longitude); });
    QList<PlaceList::Entry> entries;
    for (const organisationsResponceArr& place : std::as_const(places))
        entries.append({place.id, place.brandID, place.name});
    restourantList->setEntries(entries);
}

DeliveryHub::Result DeliverySelectionPanel::stepAside()
{
    node()->hide();
    return [this](bool success) { success ? finish() : node()->show(); };
}

void DeliverySelectionPanel::finish()
{
    Close();
    // The callback is taken out before it runs, so it runs once and may open the sheet again with
    // a new one.
    if (const auto callback = std::exchange(m_callback, {}))
        callback();
}
