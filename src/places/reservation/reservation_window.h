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
    /// `Unconfirmed`: the booking went out and its answer was lost, so it may have been made.
    enum Stage { Loading, Unavailable, Form, Booked, Unconfirmed };
    Q_ENUM(Stage)

    SCENE_REF(InputField, inputPhone)
    SCENE_REF(InputField, inputName)
    SCENE_REF(InputField, inputGuests)
    SCENE_REF(InputField, inputComment)
    SCENE_REF(ScrollAdvanced, scroll)
    SCENE_REF(SelectRestourantPanel, selectRestourant)
    SCENE_REF(SlotPicker, dateTimeScript)
    SCENE_STATE(Stage, stage, Loading)
    /// The server's words when it refused the form's data.
    SCENE_STATE(QString, refusal)
    SCENE_STATE(bool, sending)
    SCENE_STATE(QString, orgNameText)
    SCENE_STATE(QString, orgAddressText)
    /// The chosen slot as the server sent it; empty when there is none.
    SCENE_STATE(QString, reservationDate)
    /// The chosen slot as the app writes a time.
    SCENE_STATE(QString, dateTimeText)
    SCENE_STATE(QString, reservationTitle)
    /// Why the booking may have been made, and how to make sure.
    SCENE_STATE(QString, unconfirmedText)
    /// The chosen place's, where it is known.
    SCENE_STATE(QString, placePhone)
    SCENE_STATE(bool, lacksPhone)
    SCENE_STATE(bool, lacksName)
    SCENE_STATE(bool, lacksGuests)
    SCENE_STATE(bool, lacksDate)

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void SelectRestourant();
    Q_INVOKABLE void SelectDateTime();
    Q_INVOKABLE void ReserveTable();
    /// Sends the booking whose answer was lost once more, as the customer asked after being told.
    Q_INVOKABLE void SendAgain();
    Q_INVOKABLE void CallPlace();
    /// The list of places, with their phones, over this screen.
    Q_INVOKABLE void ShowPlaces();
    /// Empties the form and asks the server for its proposal; also the retry of a screen that could not load.
    Q_INVOKABLE void LoadData();

protected:
    void onMade() override;

private:
    void fillForm(const ReservationsLastData& answer);
    void listPlaces();
    void SelectedRestourant(int targetID);
    void takePlace(const ReservationsLastDataAllowedOrg& place);
    /// Marks the required fields that are empty, and tells whether there is none.
    bool checkForm();
    void send();
    void showOutcome(const ReservationsLastData& answer);
    void loseAnswer();
    void describeDate();

    QList<ReservationsLastDataAllowedOrg> m_places;
    ReservationsLastDataAllowedOrg m_place;
    int m_load = 0;
};
