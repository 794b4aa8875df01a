#include "catalogue/hub/hub_delivery.h"

#include "engine/text/localisation.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/settings/business_kind.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "places/address/address_picker.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/delivery_sheet.h"
#include "places/choice/places_data.h"
#include "places/map/pick_up_map.h"

namespace {

/// The last entry with that id, else the first; none when there is none at all.
template <class Answer>
auto entryById(const std::optional<Answer>& answer, int id) -> std::optional<std::decay_t<decltype(answer->data[0])>>
{
    if (!answer || answer->data.isEmpty())
        return std::nullopt;
    const auto& entries = answer->data;
    for (qsizetype index = entries.size() - 1; index >= 0; --index)
        if (auto entry = entries[index]; entry.id == id)
            return entry;
    return entries[0];
}

void copyChoiceTo(UserDataResponce& user)
{
    user.lastAddressType = DeliveryChoice::type();
    user.lastAddressID = DeliveryChoice::addressId();
    user.lastAddressOrgID = DeliveryChoice::organisationId();
    user.lastAddressName = DeliveryChoice::addressName();
    user.lastCityName = DeliveryChoice::cityName();
}

} // namespace

void HubDelivery::SaveLastDeliveryData(std::function<void()> callback)
{
    m_awaitsFirstChoice = false;
    sendChoice(std::move(callback));
}

void HubDelivery::sendChoice(std::function<void()> callback)
{
    // An empty failure says nothing: the choice was saved, or what went wrong has been told. A choice that the
    // server did not take gives way to the one it holds, unless a newer one is on its way.
    const auto finish = [this, callback = std::move(callback), number = ++m_savesSent](const QString& failure) {
        ++m_savesAnswered;
        if (!failure.isEmpty()) {
            showError(failure);
            if (number == m_savesSent)
                putBackHeldChoice();
        }
        if (callback)
            callback();
    };
    const QString notSaved = localised("Vantrel/PlsTryAgain", "Пожалуйста, попробуйте еще раз");
    server()
        .post("NewApi/User/SaveLastAddress.php")
        .field("LastAddressType", DeliveryChoice::type())
        .field("LastAddressID", DeliveryChoice::addressId())
        .field("LastAddressOrgID", DeliveryChoice::organisationId())
        .field("LastAddressName", DeliveryChoice::addressName())
        .then<NewApiDefaultResponce>(this,
                                     [this, finish, notSaved, sent = DeliveryChoice::whole()](const auto& answer) {
                                         const bool isTaken = answer.success && !answer.error;
                                         if (isTaken)
                                             m_held = sent;
                                         finish(isTaken ? QString() : refusalText(answer, notSaved));
                                     })
        .changes(AfterLoss::ReadAgain, [this, finish, notSaved] { readChoiceBack(finish, notSaved); })
        .unreadableFails()
        .failedWith(finish);
}

/// The account tells whether the server took the choice whose answer was lost; it holds one choice, so sending it
/// again makes no copy.
void HubDelivery::readChoiceBack(std::function<void(const QString&)> finish, const QString& notSaved)
{
    const auto sent = std::tuple(DeliveryChoice::type(), DeliveryChoice::addressId(), DeliveryChoice::organisationId());
    Constaints::instance()->LoadUserData([this, finish, notSaved, sent](bool hasArrived) {
        const UserDataResponce* user = Constaints::instance()->GetUserData();
        const bool isKept =
            user && std::tuple(user->lastAddressType, user->lastAddressID, user->lastAddressOrgID) == sent;
        if (hasArrived && user && user->lastAddressType != DeliveryChoice::None)
            m_held = {user->lastAddressType, user->lastAddressID, user->lastAddressOrgID, user->lastAddressName,
                      user->lastCityName};
        // A record that did not come has had its own message.
        finish(isKept || !hasArrived ? QString() : notSaved);
    });
}

void HubDelivery::putBackHeldChoice()
{
    if (!m_held)
        return;
    DeliveryChoice::set(*m_held);
    if (UserDataResponce* user = Constaints::instance()->GetUserData())
        copyChoiceTo(*user);
    fillHeader();
}

void HubDelivery::SaveAddress(int targetID, bool toAddress)
{
    if (!hub->node()->isActive()) {
        hub->ClearData();
        hub->node()->show();
    }
    const LoadAddressesScript& places = *LoadAddressesScript::instance();
    DeliveryChoice::setType(toAddress ? DeliveryChoice::Delivery : DeliveryChoice::PickUp);
    if (toAddress) {
        if (const auto address = entryById(places.dataDeliveries, targetID)) {
            DeliveryChoice::set(DeliveryChoice::Delivery, address->id, address->organisationID, address->line());
            // Until the place that serves it names its city in the language now chosen.
            if (!address->city.isEmpty())
                DeliveryChoice::setCityName(address->city);
        }
    } else if (const auto place = entryById(places.dataOrganisations, targetID)) {
        DeliveryChoice::set(DeliveryChoice::PickUp, 0, place->id, place->name);
        DeliveryChoice::setCityName(place->city);
    }
    if (UserDataResponce* user = Constaints::instance()->GetUserData())
        copyChoiceTo(*user);

    hub->awaitAnotherMenu();
    SaveLastDeliveryData([this] { hub->OpenCatalog(); });
    fillHeader();
}

void HubDelivery::SetUserLocation(const ChosenBrand& brand, Result callback)
{
    showHub(false);
    GetUserLocation::instance()->Open(brand, [this, callback = std::move(callback)](int id) {
        returnFromMap(id);
        if (id != 0) {
            SaveLastDeliveryData({});
            LoadAddressesScript::instance()->ReloadDeliveryData();
        }
        if (callback)
            callback(id != 0);
    });
}

void HubDelivery::ShowOnMap(const ChosenBrand& brand, const organisationsResponce& dataOrganisations, Result callback)
{
    showHub(false);
    const auto takeChoice = [this, callback = std::move(callback)](int id, const QString&) {
        returnFromMap(id);
        if (callback)
            callback(id != 0);
    };
    ShowOrganisationsOnMap::instance()->Open(brand, dataOrganisations, takeChoice);
}

void HubDelivery::OpenDeliverySelector()
{
    const bool isDeliveryChosen = DeliveryChoice::type() == DeliveryChoice::Delivery;
    DeliverySelectionPanel::instance()->Open(isDeliveryChosen && !isPickupOnly(), !isPickupOnly());
}

void HubDelivery::BackFromBrands()
{
    hideBrands();
    skipFirstChoice();
}

void HubDelivery::onMade()
{
    connect(hub, &MainMenuScript::reloading, this, &HubDelivery::restoreChoice);
    connect(&localisation(), &Localisation::languageChanged, this, &HubDelivery::fillHeader);
    connect(LoadAddressesScript::instance(), &LoadAddressesScript::organisationsChanged, this,
            &HubDelivery::fillHeader);
    // Until another is chosen, the header names no address that cannot be ordered to.
    connect(LoadAddressesScript::instance(), &LoadAddressesScript::chosenAddressGone, this, &HubDelivery::clearHeader);
    m_wasGuest = AuthScript::isGuest();
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        // A guest who signs up or in takes the choice made as a guest along; nobody takes a customer's.
        const bool wasGuest = std::exchange(m_wasGuest, AuthScript::isGuest());
        m_keepsGuestsChoice = wasGuest && !m_wasGuest;
        // A delivery goes to the previous customer's own address, which the next one must not see.
        if (!wasGuest && DeliveryChoice::type() == DeliveryChoice::Delivery) {
            DeliveryChoice::forgetType();
            DeliveryChoice::setAddressId(0);
            DeliveryChoice::setAddressName({});
        }
        m_awaitsFirstChoice = false;
        m_held.reset();
        clearHeader();
    });
}

void HubDelivery::restoreChoice()
{
    loadingAddressBar = false;
    if (isPickupOnly() && DeliveryChoice::type() != DeliveryChoice::PickUp)
        DeliveryChoice::forgetType();
    if (DeliveryChoice::hasType()) {
        fillHeader();
        hub->showCached();
    }
    Constaints::instance()->LoadUserData([this, savedBefore = m_savesAnswered](bool hasArrived) {
        const UserDataResponce* user = Constaints::instance()->GetUserData();
        if (!hasArrived || !user) {
            showError(localised("Errors/Unknown", "Что-то пошло не так"));
            loadingAddressBar = false;
            hub->giveUpLoading();
        } else if (m_savesSent != savedBefore) {
            // The record may have been written before the server heard of the newer choice.
            m_hasSkippedFirstChoice = false;
            openChosenMenu();
        } else {
            takeUserRecord(*user);
        }
    });
}

void HubDelivery::takeUserRecord(const UserDataResponce& user)
{
    const bool lacksPickUp = isPickupOnly() && user.lastAddressType != DeliveryChoice::PickUp;
    const bool lacksAny = user.lastAddressType == DeliveryChoice::None;
    const bool mayAsk = !std::exchange(m_hasSkippedFirstChoice, false);
    m_held.reset();
    if (std::exchange(m_keepsGuestsChoice, false) && (lacksPickUp || lacksAny) && hasUsableChoice())
        return keepGuestsChoice();
    if (lacksPickUp || (lacksAny && !hub->settings->isHaveHomeScreen.targetBool))
        return mayAsk ? startFirstChoice() : openChosenMenu();
    DeliveryChoice::set(user.lastAddressType, user.lastAddressID, user.lastAddressOrgID, user.lastAddressName);
    DeliveryChoice::setCityName(user.lastCityName);
    m_held = DeliveryChoice::whole();
    openChosenMenu();
}

bool HubDelivery::hasUsableChoice() const
{
    const int type = DeliveryChoice::type();
    const bool isKnownType = type == DeliveryChoice::PickUp || (type == DeliveryChoice::Delivery && !isPickupOnly());
    return isKnownType && DeliveryChoice::organisationId() != 0;
}

/// The new account has no choice of its own yet: it gets the one that its customer made as a guest.
void HubDelivery::keepGuestsChoice()
{
    if (UserDataResponce* user = Constaints::instance()->GetUserData())
        copyChoiceTo(*user);
    SaveLastDeliveryData({});
    openChosenMenu();
}

void HubDelivery::openChosenMenu()
{
    fillHeader();
    LoadAddressesScript::instance()->LoadData();
    LoadAddressesScript::instance()->LoadDeliveryData();
    hub->OpenCatalog();
}

void HubDelivery::fillHeader()
{
    if (!DeliveryChoice::hasType())
        return;
    nameFromPlaces();
    isDelivery = DeliveryChoice::type() == DeliveryChoice::Delivery;
    deliveryType = isDelivery ? localised("Comon/Delivery", "Доставка") : ModGetValue::GetRestourantForm2();
    addressText = DeliveryChoice::addressName();
    cityText = DeliveryChoice::cityName();
}

void HubDelivery::clearHeader()
{
    for (QProperty<QString>* text : {&deliveryType, &addressText, &cityText})
        *text = QString();
}

/// What the device or the account kept with a choice is in the language it was chosen in, and a saved address's city
/// in the one it was saved in; the list of places is in the one now chosen.
void HubDelivery::nameFromPlaces()
{
    const std::optional<organisationsResponce>& places = LoadAddressesScript::instance()->dataOrganisations;
    if (!places)
        return;
    const auto place = std::ranges::find(places->data, DeliveryChoice::organisationId(), &organisationsResponceArr::id);
    if (place == places->data.end())
        return;
    if (!place->city.isEmpty())
        DeliveryChoice::setCityName(place->city);
    // The first choice, made for the customer, names the place by its street address, which no language changes.
    const bool isNamedPlace = DeliveryChoice::type() == DeliveryChoice::PickUp && !place->name.isEmpty() &&
                              DeliveryChoice::addressName() != place->address;
    if (isNamedPlace)
        DeliveryChoice::setAddressName(place->name);
}

void HubDelivery::showHub(bool isShown)
{
    setActive(AuthScript::instance()->GetLowPanelObject(), isShown);
    hub->node()->setActive(isShown);
}

void HubDelivery::returnFromMap(int chosenId)
{
    if (chosenId != 0)
        hub->ClearData();
    showHub(true);
}

void HubDelivery::startFirstChoice()
{
    // The customer has gone to another tab meanwhile, and will be asked on coming back.
    if (!hub->isShown())
        return;
    m_awaitsFirstChoice = true;
    isDelivery = false;
    deliveryType = ModGetValue::GetRestourantForm2();
    loadingAddressBar = true;
    server()
        .get(LoadAddressesScript::organisationsPath)
        .withLanguage()
        .then<organisationsResponce>(this, [this](const auto& answer) { takeOrganisations(answer); })
        .unreadableFails()
        .failed([this] { loadingAddressBar = false; });

    if (brandsStartup->Init([this](const UserDataResponceBrand& brand) { pickFirstAddress(brand); })) {
        showHub(false);
        brandsScreen->show();
        PressBackManager::OpenWindow(brandsScreen, [this] { BackFromBrands(); });
    } else if (isPickupOnly()) {
        BackFromBrands();
    } else {
        pickFirstAddress(std::nullopt);
    }
}

void HubDelivery::pickFirstAddress(const ChosenBrand& brand)
{
    hideBrands();
    showHub(false);
    GetUserLocation::instance()->Open(brand, [this](int id) {
        if (id == 0)
            return skipFirstChoice();
        returnFromMap(id);
        SaveLastDeliveryData({});
        LoadAddressesScript::instance()->LoadDeliveryData();
    });
}

void HubDelivery::skipFirstChoice()
{
    m_hasSkippedFirstChoice = !hub->isShown();
    showHub(true);
    hub->OpenCatalog();
}

void HubDelivery::hideBrands()
{
    brandsScreen->hide();
    PressBackManager::CloseLastWindow(brandsScreen);
}

void HubDelivery::takeOrganisations(const organisationsResponce& answer)
{
    LoadAddressesScript& places = *LoadAddressesScript::instance();
    if (answer.data.isEmpty()) {
        showRefusal(answer, localised("Places/NoOrganisations", "Организации не найдены"));
    } else if (m_awaitsFirstChoice) {
        // A pick-up has no address, and least of all a previous customer's.
        DeliveryChoice::setType(DeliveryChoice::PickUp);
        DeliveryChoice::setAddressId(0);
        places.GetUserLocation([this, all = answer.data](float latitude, float longitude, bool found) {
            const auto distance = [=](const organisationsResponceArr& place) {
                return found ? place.distanceFromUser(latitude, longitude) : 0;
            };
            chooseMeanwhile(*std::ranges::min_element(all, {}, distance));
        });
    }
    places.SetDataOrganisations(answer);
    loadingAddressBar = false;
}

void HubDelivery::chooseMeanwhile(const organisationsResponceArr& place)
{
    if (!m_awaitsFirstChoice)
        return;
    const bool isAnotherMenu = DeliveryChoice::organisationId() != place.id;
    DeliveryChoice::setAddressName(place.address);
    DeliveryChoice::setCityName(place.city);
    DeliveryChoice::setOrganisationId(place.id);
    fillHeader();
    sendChoice({});
    // The menu was asked for before the place was known; a hidden hub asks again when it is shown.
    if (isAnotherMenu && hub->isShown())
        hub->OpenCatalog();
}
