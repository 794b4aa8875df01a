#pragma once

#include "engine/scene/component.h"
#include "places/choice/place_records.h"
#include "platform/map/projection.h"

/// Holds the brand's places, the customer's saved addresses and the device's last position.
class LoadAddressesScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(LoadAddressesScript)

public:
    using PositionReport = std::function<void(float latitude, float longitude, bool found)>;
    /// The addresses as the server now holds them; null when they could not be read, or were refused.
    using AddressesRead = std::function<void(const userDeliveryResponce* addresses)>;

    static constexpr auto organisationsPath = "NewApi/Content/GetOrganisations.php";
    static constexpr auto addressesPath = "NewApi/User/GetUserAddresses.php";

    /// None until an answer has come.
    std::optional<organisationsResponce> dataOrganisations;
    /// None until an answer has come for the current customer.
    std::optional<userDeliveryResponce> dataDeliveries;

    /// Each loads its list, unless that has entries or is on its way.
    Q_INVOKABLE void LoadData();
    Q_INVOKABLE void LoadDeliveryData();
    Q_INVOKABLE void ReloadDeliveryData() { readAddressesAgain({}); }
    /// Asks for the addresses whatever is held, and then tells the caller too, who tells of a failure.
    void readAddressesAgain(AddressesRead done);
    /// Takes an answer that the caller fetched.
    void SetDataOrganisations(const organisationsResponce& data);

    /// Reports the position known so far and each of three readings, or once, after 1.5 s, that there is none.
    void GetUserLocation(PositionReport callback);

signals:
    void organisationsChanged();
    void addressesChanged();
    /// The current choice was a delivery to an address that the server no longer lists, and it has been forgotten.
    void chosenAddressGone();

protected:
    void onMade() override;

private:
    void requestOrganisations();
    void keepAddresses(std::optional<userDeliveryResponce> addresses);
    void dropChoiceUnlisted(int chosenWhenAsked);
    Routine reportPosition(PositionReport callback);

    bool startLoadingDataOrgs = false;
    int m_organisationsAsked = 0;
    bool startLoadingDataDeliveries = false;
    std::optional<GeoPoint> m_position;
};
