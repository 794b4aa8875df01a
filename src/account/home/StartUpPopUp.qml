import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// The outer node is always shown, so that the request goes out at start.
Node {
    anchors.fill: parent

    StartupPopUpScript { id: script; popUpObject: popUp; version: SceneValues.version }
    PopUp {
        id: popUp
        name: "StartUpPopUp"
        title: script.titleText
        body: script.bodyText
        onDismissed: script.ClosePopUp()

        ActionButton { active: !!text; text: script.buttonPositiveText; onClicked: script.PressPositiveButton() }
        ActionButton { active: !!text; kind: ActionButton.Secondary; text: script.buttonNegativeText; onClicked: script.ClosePopUp() }
    }
}
