#pragma once

#include "foundation/toolkit/sheet/expanding_panel_movement.h"
#include "places/choice/place_list.h"
#include "places/reservation/reservation_records.h"

/// The sheet in which the customer picks the place to book at.
class SelectRestourantPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(PlaceList, places)

public:
    void SetOrganisationsData(const QList<ReservationsLastDataAllowedOrg>& offered);
    void Open();
    /// Hands over the marked place and closes.
    Q_INVOKABLE void SaveAddress();

signals:
    void chosen(int id);
};
