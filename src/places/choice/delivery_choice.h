/*
 * Keeps the last delivery choice as five separate entries in the preferences, with no copy of its
 * own, so a getter reads what was last stored. A caller that wants to try another choice can take
 * a snapshot with whole() and hand it back to set().
 */
#pragma once

#include "engine/scene/scene.h"
#include "platform/storage/preferences.h"

/// How and where the next order is received, as it is kept in the preferences.
class DeliveryChoice {
public:
    // These numbers are what is stored: 0, 1 and 2. Reordering them would change the meaning of
    // choices already kept on devices.
    enum Type { None, Delivery, PickUp };

    static bool hasType() { return stored().has(typeKey); }
    static int type() { return stored().integer(typeKey); }
    /// 0 for pick-up.
    static int addressId() { return stored().integer(addressIdKey); }
    static int organisationId() { return stored().integer(organisationIdKey); }
    static QString addressName() { return stored().text(addressNameKey); }
    static QString cityName() { return stored().text(cityNameKey); }

    static void setType(int type) { stored().set(typeKey, type); }
    // Only the type goes; the ids and names stay readable, so callers have to check the type
    // before they rely on them.
    static void forgetType() { stored().remove(typeKey); }
    static void setAddressId(int id) { stored().set(addressIdKey, id); }
    static void setOrganisationId(int id) { stored().set(organisationIdKey, id); }
    static void setAddressName(const QString& name) { stored().set(addressNameKey, name); }
    static void setCityName(const QString& name) { stored().set(cityNameKey, name); }

    /// Everything but the city.
    static void set(int type, int addressId, int organisationId, const QString& addressName)
    {
        setType(type);
        setAddressId(addressId);
        setOrganisationId(organisationId);
        setAddressName(addressName);
    }

    /// A whole choice, to be put back as it was.
    struct Whole {
        int type = None;
        int addressId = 0;
        int organisationId = 0;
        QString addressName;
        QString cityName;
    };
    // The values have to follow the member order of Whole. Three of them are ints, so a swap would
    // still compile.
    static Whole whole() { return {type(), addressId(), organisationId(), addressName(), cityName()}; }
    static void set(const Whole& choice)
    {
        set(choice.type, choice.addressId, choice.organisationId, choice.addressName);
        setCityName(choice.cityName);
    }

    // Choices already stored are found by these texts, so a changed key would lose them.
    static constexpr auto typeKey = "LastSelectedDeliveryType";
    static constexpr auto addressIdKey = "LastSelectedAddressID";
    static constexpr auto organisationIdKey = "LastSelectedOrgID";
    static constexpr auto addressNameKey = "LastSelectedAddressName";
    static constexpr auto cityNameKey = "LastSelectedCityName";

private:
    static Preferences& stored() { return service<Preferences>(); }
};
