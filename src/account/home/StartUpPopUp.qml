import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// What the server has to say at start; the script that asks it stands apart, so the pop-up is made only to be shown.
PopUp {
    id: root
    required property StartupPopUpScript script

    name: "StartUpPopUp"
    title: script.titleText
    body: script.bodyText
    onDismissed: script.ClosePopUp()

    ActionButton { active: !!text; text: root.script.buttonPositiveText; onClicked: root.script.PressPositiveButton() }
    ActionButton { active: !!text; kind: ActionButton.Secondary; text: root.script.buttonNegativeText; onClicked: root.script.ClosePopUp() }
}
