import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Screen {
    id: root

    // The sheets are made when the customer first opens them.
    property alias placeSheet: booking.selectRestourant
    property alias timeSheet: booking.dateTimeScript
    readonly property alias reservation: booking

    name: "ReservationScreen"

    ReservationWindow {
        id: booking
        inputPhone: phone
        inputName: guestName
        inputGuests: guests
        inputComment: comment
        scroll: view.scroll
    }

    KeyboardLifter {
        active: booking.stage === ReservationWindow.Form

        ScrollView {
            id: view
            anchors { fill: parent; topMargin: header.height; bottomMargin: 84 }

            Column {
                x: 16
                width: parent.width - 32
                spacing: 12

                Card {
                    padding: 0

                    ListRow {
                        name: "ReservationPlace"
                        height: Math.max(72, label.height + 44)
                        icon: "storefront"
                        text: booking.orgNameText
                        detail: booking.orgAddressText
                        onClicked: booking.SelectRestourant()
                    }
                }
                Card {
                    SectionText { key: "Reservation/When" }
                    Button {
                        name: "ReservationTime"
                        width: parent.width
                        height: 52
                        opacity: pressed ? 0.7 : 1
                        onClicked: booking.SelectDateTime()

                        Panel { anchors.fill: parent; color: Theme.field; borderColor: booking.lacksDate ? Theme.error : "transparent" }
                        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; size: 22; icon: "event"; color: Theme.textSecondary }
                        BodyText { name: "ReservationTimeText"; x: 46; anchors.verticalCenter: parent.verticalCenter; active: !!text; text: booking.dateTimeText }
                        BodyText {
                            x: 46
                            anchors.verticalCenter: parent.verticalCenter
                            active: !booking.reservationDate
                            key: "Slots/Title"
                            color: Theme.textSecondary
                        }
                        Icon { name: "Expand"; x: parent.width - 36; anchors.verticalCenter: parent.verticalCenter; icon: "expand_more"; color: Theme.textSecondary }
                    }
                    Caption { name: "ReservationTimeFault"; active: booking.lacksDate; x: 4; width: parent.width - 8; key: "Faults/Time"; color: Theme.error }
                    Field { id: guests; name: "Guests"; icon: "people"; content: InputField.Digits; placeholderKey: "Reservation/Guests"; invalid: booking.lacksGuests; faultKey: "Faults/Guests" }
                }
                Card {
                    SectionText { key: "Reservation/Contacts" }
                    Field { id: guestName; name: "GuestName"; icon: "person"; placeholderKey: "Reservation/Name"; invalid: booking.lacksName; faultKey: "Faults/Name" }
                    Field { id: phone; name: "GuestPhone"; icon: "call"; placeholderKey: "Reservation/Phone"; invalid: booking.lacksPhone; faultKey: "Faults/Phone" }
                    Field { id: comment; name: "Wishes"; multiline: true; placeholderKey: "Reservation/Comment" }
                }
            }
        }
        BottomAction { key: "Reservation/Book"; busy: booking.sending; onClicked: booking.ReserveTable() }
    }
    Panel { width: parent.width; height: header.height; radius: 0; color: root.color; blocksPointer: true }
    Header { id: header; titleKey: "Reservation/Title"; onBack: booking.Close() }
    Spinner { active: booking.stage === ReservationWindow.Loading; anchors.centerIn: parent }
    EmptyState {
        name: "ReservationFailed"
        active: booking.stage === ReservationWindow.Unavailable
        icon: "cloud_off"
        titleKey: "Reservation/Unavailable"
        hintKey: "Vantrel/PlsTryAgain"
        words: booking.refusal
        ActionButton { kind: ActionButton.Secondary; key: "Menu/Retry"; onClicked: booking.LoadData() }
    }
    Node {
        active: booking.stage === ReservationWindow.Booked
        anchors.fill: parent

        EmptyState { icon: "event_available"; title: booking.reservationTitle; hint: booking.orgNameText + "\n" + booking.dateTimeText }
        BottomAction { key: "DeliveryPanel/Ready"; onClicked: booking.Close() }
    }
    Node {
        name: "ReservationUnconfirmed"
        active: booking.stage === ReservationWindow.Unconfirmed
        anchors.fill: parent

        EmptyState {
            icon: "help_outline"
            titleKey: "Reservation/Unconfirmed"
            hint: booking.unconfirmedText
            // Away from the main action, so that a hurried second tap does not book twice.
            ActionButton { name: "SendAgain"; kind: ActionButton.Plain; key: "Reservation/SendAgain"; onClicked: booking.SendAgain() }
        }
        BottomAction { name: "CallPlace"; active: !!booking.placePhone; icon: "call"; key: "Reservation/Call"; onClicked: booking.CallPlace() }
        BottomAction {
            name: "ShowPlaces"
            active: !booking.placePhone
            icon: "storefront"
            label.data: TextSetPattern { pattern: "{form1}" }
            onClicked: booking.ShowPlaces()
        }
    }
}
