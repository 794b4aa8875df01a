#pragma once

#include "foundation/server/common_answers.h"
#include "foundation/toolkit/sheet/movement_panel.h"
#include "places/address/address_details.h"
#include "places/address/address_search.h"
#include "places/map/map_window.h"

/// Adds a delivery address: the customer moves the map under a pin, and the server says what is there and who
/// delivers to it.
class GetUserLocation : public MapWindow {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(GetUserLocation)
    SCENE_REF(MovementPanel, movementPanel)
    /// Its origin is the pin's tip.
    SCENE_REF(QQuickItem, centerMarker)
    SCENE_REF(AddressDetails, details)
    SCENE_REF(AutocompleteAddress, autocompleteScript)
    /// The address, or why there is none.
    SCENE_STATE(QString, addressText)
    SCENE_STATE(bool, addressLoading)
    SCENE_STATE(bool, isCorrectAddress)
    /// The pin has left the place that the address belongs to.
    SCENE_STATE(bool, isPinAway)

public:
    /// The callback gets the new address's id, or 0 when the customer leaves without one. The brand narrows nothing:
    /// the server decides who delivers.
    void Open(const ChosenBrand& brand, std::function<void(int)> callback);
    void CanBeOpenedNow() override;
    /// Centres the map on the device: with a glide, or else at once and only the first time in a run.
    Q_INVOKABLE void UserLocationStart(bool isAnimate);
    Q_INVOKABLE void OpenAutoComplete();
    Q_INVOKABLE void SaveAddress();

protected:
    void onMade() override;
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    GeoPoint placeUnderPin() const;
    Routine fadeIn();
    Routine pollPosition();
    bool centreOnUserOnce(GeoPoint position);
    void CheckLocation();
    /// Asks about `currentLocation`. Whatever comes back after a later check has begun is dropped.
    template <class Answer>
    void askAboutPin(const QString& path, const QString& failureText, std::function<void(const Answer&)> handle);
    void checkZone();
    void showAddress(const QString& text, bool isServed);
    void SetAddressFromAutocomplete(const GeocodingResponceResults& result, const OrganizationResponce& orgData);
    /// What the details and the address under the pin make; its id is not known yet.
    userDeliveryResponceArr addressToSave() const;
    void findSaved(const userDeliveryResponceArr& sent, const userDeliveryResponce* addresses);
    void takeSaved(const DefaultResponce& answer, const QString& name, const QString& city);

    GeoPoint currentLocation;
    std::optional<GeocodingResponceResults> data;
    OrganizationResponce dataOrganisation;
    bool is_moved_from_start = false;
    int m_check = 0;
};
