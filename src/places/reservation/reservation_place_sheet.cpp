/*
 * Lists the places offered for a booking in a sheet and, on saving, signals the id of the marked
 * one before the sheet closes; new data replaces the entries.
 */
#include "places/reservation/reservation_place_sheet.h"

void SelectRestourantPanel::SetOrganisationsData(const QList<ReservationsLastDataAllowedOrg>& offered)
{
    QList<PlaceList::Entry> entries;
    for (const ReservationsLastDataAllowedOrg& place : offered)
        entries.append({place.id, place.brandID, place.name});
    places->setEntries(entries);
}

void SelectRestourantPanel::Open()
{
    sheet->Open(SheetMovement::Middle, false);
    places->restart();
}

void SelectRestourantPanel::SaveAddress()
{
    emit chosen(places->targetID);
    sheet->Close();
}
