#pragma once

#include "foundation/toolkit/pager/swipe_script.h"
#include "places/choice/place_records.h"
#include "places/map/line_markers.h"
#include "places/map/map_window.h"

/// Shows the places as markers and as cards, nearest first, and makes one of them the pick-up point.
class ShowOrganisationsOnMap : public MapWindow {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(ShowOrganisationsOnMap)
    SCENE_REF(SwipeScript, swipeMarkers)
    SCENE_REF(ScrollLinesMarkers, scrollLines)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, canOrder)

public:
    /// The callback gets the chosen place's id and name, or 0 when the customer leaves without one.
    void Open(const ChosenBrand& brand, const organisationsResponce& dataOrganisations,
              std::function<void(int, const QString&)> callback);
    void CanBeOpenedNow() override;
    Q_INVOKABLE void SaveAddress();

protected:
    void onMade() override;

private:
    Routine readPosition();
    Routine build();
    void SpawnData();
    void makeCurrent(int index);

    /// In the order of the cards.
    QList<organisationsResponceArr> orgList;
    int currentID = 0;
};
