import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias step: step
    property alias phoneScreen: step.enterPhoneWindow
    property alias registration: step.enterDataWindow
    name: "CodeScreen"
    color: Theme.surface

    EnterCode { id: step; inputCode: code }

    Header { onBack: step.OnClickBack() }
    Column {
        x: 16
        y: 112
        width: parent.width - 32
        spacing: 8

        TitleText { width: parent.width; align: Text.AlignHCenter; key: "SignIn/CodeTitle" }
        BodyText { width: parent.width; align: Text.AlignHCenter; key: "SignIn/CodeHint"; color: Theme.textSecondary }
        RowText { name: "CodeNumber"; width: parent.width; align: Text.AlignHCenter; text: step.shownNumber }
        Item { width: 1; height: 16 }

        // The field itself is not seen: each digit has a box.
        InputField {
            id: code
            name: "CodeField"
            anchors.horizontalCenter: parent.horizontalCenter
            width: boxes.width
            height: 68
            content: InputField.Digits
            characterLimit: 4
            color: "transparent"
            caretColor: color
            selectionColor: color

            Row {
                id: boxes
                spacing: 12
                Repeater {
                    model: code.characterLimit
                    Panel {
                        id: box
                        required property int index
                        width: 60
                        height: 68
                        color: Theme.field
                        borderColor: step.incorrectBorder ? Theme.error : code.selected && index === code.text.length ? Theme.accent : color
                        TitleText { anchors.centerIn: parent; size: 28; text: code.text.charAt(box.index) }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 32
            Spinner { anchors.centerIn: parent; active: step.busy }
        }
        Node {
            active: step.isSent
            width: parent.width
            height: 52
            Row {
                anchors.centerIn: parent
                spacing: 4
                BodyText { key: "SignIn/ResendIn"; color: Theme.textSecondary }
                BodyText { name: "Countdown"; text: step.waitTimeText }
                BodyText { key: "SignIn/Seconds"; color: Theme.textSecondary }
            }
        }
        ActionButton { active: !step.isSent; kind: ActionButton.Plain; key: "SignIn/Resend"; onClicked: step.SendCode() }
    }
}
