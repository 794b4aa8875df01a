#pragma once

#include "engine/widgets/input_field.h"
#include "foundation/toolkit/time/slot_picker.h"
#include "places/reservation/reservation_place_sheet.h"

/// Books a table: a place, a time, the number of guests and who is asking.
class ReservationWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(ReservationWindow)

public:
    enum Stage { Loading, Unavailable, Form, Booked };
    Q_ENUM(Stage)

    SCENE_REF(InputField, inputPhone)
    SCENE_REF(InputField, inputName)
    SCENE_REF(InputField, inputGuests)
    SCENE_REF(InputField, inputComment)
    SCENE_REF(ScrollAdvanced, scroll)
    SCENE_REF(SelectRestourantPanel, selectRestourant)
    SCENE_REF(SlotPicker, dateTimeScript)
    SCENE_STATE(Stage, stage, Loading)
    SCENE_STATE(bool, sending)
    SCENE_STATE(QString, orgNameText)
    SCENE_STATE(QString, orgAddressText)
    /// The chosen slot as the server sent it; empty when there is none.
    SCENE_STATE(QString, reservationDate)
    SCENE_STATE(QString, reservationTitle)
    SCENE_STATE(bool, lacksPhone)
    SCENE_STATE(bool, lacksName)
    SCENE_STATE(bool, lacksGuests)
    SCENE_STATE(bool, lacksDate)

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SelectRestourant() { selectRestourant->Open(); }
    Q_INVOKABLE void SelectDateTime();
    Q_INVOKABLE void ReserveTable();
    /// Empties the form and asks the server for its proposal; also the retry of a screen that could not load.
    Q_INVOKABLE void LoadData();

protected:
    void onMade() override;

private:
    void fillForm(const ReservationsLastData& answer);
    void SelectedRestourant(int targetID);
    void takePlace(const ReservationsLastDataAllowedOrg& place);
    /// Marks the required fields that are empty, and tells whether there is none.
    bool checkForm();
    void showOutcome(const ReservationsLastData& answer);

    QList<ReservationsLastDataAllowedOrg> m_places;
    ReservationsLastDataAllowedOrg m_place;
    int m_load = 0;
};
