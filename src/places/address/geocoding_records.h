#pragma once

#include "engine/text/localisation.h"
#include "places/choice/place_records.h"

struct GeocodingResponceAddressList {
    QString long_name;
    QString short_name;
    QStringList types;
    RECORD(long_name, short_name, types)
};

/// Decimal texts, with a point or a comma.
struct GeocodingResponceLocation {
    QString lat;
    QString lng;
    RECORD(lat, lng)
};

struct GeocodingResponceGeometry {
    GeocodingResponceLocation location;
    RECORD(location)
};

/// One address that the server found.
struct GeocodingResponceResults {
    QList<GeocodingResponceAddressList> address_components;
    QString formatted_address;
    QString secondary_text;
    GeocodingResponceGeometry geometry;
    QStringList types;

    /// The last component of that type; empty when there is none.
    QString GetPartOfGeocoding(const QString& key) const
    {
        QString part;
        for (const GeocodingResponceAddressList& component : address_components)
            if (component.types.contains(key))
                part = component.short_name;
        return part;
    }
    QString street() const { return GetPartOfGeocoding("route"); }
    QString houseNumber() const { return GetPartOfGeocoding("street_number"); }
    QString city() const
    {
        const QString town = GetPartOfGeocoding("locality");
        return town.isEmpty() ? GetPartOfGeocoding("administrative_area_level_1") : town;
    }
    QString line() const { return addressLine(street(), houseNumber()); }

    RECORD(address_components, formatted_address, secondary_text, geometry, types)
};

struct GeocodingResponce {
    Refusal error;
    QList<GeocodingResponceResults> results;
    /// The answer for a place's id.
    GeocodingResponceResults result;
    QString status;
    RECORD(error, results, result, status)
};

/// A delivery zone that covers an address.
struct OrganizatioPolygonResponce {
    int polygonID = 0;
    int organisationID = 0;
    QString organisation_name;
    QString organisation_address;
    RECORD(polygonID, organisationID, organisation_name, organisation_address)
};

/// Whether an address is served, and by whom.
struct OrganizationResponce {
    static constexpr auto path = "NewApi/User/GetOrganisationByAddress.php";

    Refusal error;
    bool success = false;
    QList<OrganizatioPolygonResponce> polygons;
    /// Why it is not served.
    QString text;
    RECORD(error, success, polygons, text)

    /// Why it is not served: the server's explanation, or its words for a refusal, or the stock text.
    QString whyNotServed() const
    {
        return !text.trimmed().isEmpty()
                   ? text
                   : error.wordsOr(localised("Vantrel/DeliveryDisabled", "Не доставляем сюда :("));
    }
};

struct AutocompleteResponceFormatting {
    QString main_text;
    QString secondary_text;
    RECORD(main_text, secondary_text)
};

struct AutocompleteResponcePredictions {
    QString place_id;
    AutocompleteResponceFormatting structured_formatting;
    RECORD(place_id, structured_formatting)
};

/// The suggestions of a search: "Google" fills `predictions` and "DaData" `results`.
struct AutocompleteResponce {
    Refusal error;
    QString provider;
    QList<AutocompleteResponcePredictions> predictions;
    QList<GeocodingResponceResults> results;
    RECORD(error, provider, predictions, results)
};
