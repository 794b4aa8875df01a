import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Panel {
    name: "RestaurantCard"
    width: parent.width
    height: lines.y + lines.height + 16

    OrganisationTemplate { id: place; image: picture.loader }

    RemotePicture { id: picture; width: parent.width; height: 156; radius: 16; flatBottom: true }
    Column {
        id: lines
        x: 16
        y: picture.height + 16
        width: parent.width - 32
        spacing: 8

        SectionText { name: "RestaurantTitle"; width: parent.width; text: place.titleText }
        BodyText { active: !!text; width: parent.width; text: place.descriptionText; color: Theme.textSecondary }
        Node {
            active: !!hours.text
            width: parent.width
            height: hours.height + 4

            Icon { size: 20; icon: "schedule"; color: Theme.textSecondary }
            BodyText { id: hours; x: 28; y: 1; width: parent.width - x; text: place.dateText }
        }
        ActionButton {
            name: "CallPlace"
            active: place.canCall
            height: 44
            kind: ActionButton.Secondary
            icon: "call"
            text: place.phoneText
            onClicked: place.PressPhone()
        }
        // Whatever else the server wrote for a phone is read, not dialled.
        Node {
            active: !place.canCall && !!place.phoneText
            width: parent.width
            height: phone.height + 4

            Icon { size: 20; icon: "call"; color: Theme.textSecondary }
            BodyText { id: phone; name: "PlacePhoneText"; x: 28; y: 1; width: parent.width - x; plain: true; text: place.phoneText }
        }
    }
}
