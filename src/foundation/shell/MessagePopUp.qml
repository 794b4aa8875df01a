import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

PopUp {
    id: root
    name: "MessagePopUp"
    title: message.titleText
    body: message.bodyText
    onDismissed: message.Close()

    ShowMessage { id: message; popUpObject: root }

    ActionButton {
        text: message.buttonPositiveText
        onClicked: message.PressPositiveButton()
    }
    ActionButton {
        active: message.hasNegativeButton
        kind: ActionButton.Secondary
        text: message.buttonNegativeText
        onClicked: message.PressNegativeButton()
    }
}
