#pragma once

#include "places/choice/place_records.h"

/// The menu's hub as the places screens see it; they find it with `findInScene<DeliveryHub>()`.
class DeliveryHub {
public:
    /// Told whether the customer made a choice.
    using Result = std::function<void(bool)>;

    virtual ~DeliveryHub() = default;

    /// Sends the stored choice to the server. The callback may be empty, and runs after a failure too.
    virtual void SaveLastDeliveryData(std::function<void()> callback) = 0;
    /// Makes a saved address or a place the current choice and loads its menu.
    virtual void SaveAddress(int targetID, bool isDelivery) = 0;
    /// Opens the address picker in the hub's place.
    virtual void SetUserLocation(const ChosenBrand& brand, Result callback) = 0;
    /// Opens the pick-up map in the hub's place.
    virtual void ShowOnMap(const ChosenBrand& brand, const organisationsResponce& dataOrganisations,
                           Result callback) = 0;
    /// A saved address cannot be edited: this does nothing and never calls back.
    virtual void ChangeUserLocation(int /*id*/, Result /*callback*/) {}
};
