import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    id: root
    property alias codeStep: step.enterCodeWindow
    property alias registration: step.enterDataWindow
    name: "PhoneScreen"
    color: Theme.surface

    EnterPhone { id: step; inputPhone: phone; acceptToggle: consent }
    EnterPhoneSettings { telegramPanel.targetObject: messenger }

    KeyboardLifter {
        Column {
            x: 16
            y: Math.max(48, (root.height - height) / 2 - 40)
            width: parent.width - 32
            spacing: 8

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88; source: Theme.logo }
            Item { width: 1; height: 8 }
            TitleText { width: parent.width; align: Text.AlignHCenter; key: "SignIn/Title" }
            BodyText { width: parent.width; align: Text.AlignHCenter; key: "SignIn/Hint"; color: Theme.textSecondary }
            Item { width: 1; height: 12 }
            Field {
                id: phone
                name: "PhoneField"
                leftPadding: 48
                content: InputField.Digits
                characterLimit: 10
                decorator: DigitMask { pattern: "(###) ###-##-##" }
                font: Theme.rowFont
                placeholder: "(900) 000-00-00"
                invalid: step.incorrectBorder
                faultKey: "Faults/PhoneDigits"
                onSubmitted: step.PressNext()
                RowText { x: 18; y: (phone.box - height) / 2; text: "+7" }
            }
            CheckBox { id: consent; name: "Consent"; key: "SignIn/Consent"; invalid: step.incorrectToggle }
            Caption { active: step.incorrectToggle && !consent.isOn; width: parent.width; key: "SignIn/ConsentNeeded"; color: Theme.error }
            ActionButton { key: "SignIn/GetCode"; busy: step.busy; onClicked: step.PressNext() }
            Node {
                id: messenger
                width: parent.width
                height: 80
                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 2; key: "SignIn/Or" }
                ActionButton { y: 28; kind: ActionButton.Secondary; icon: "send"; key: "SignIn/Messenger"; onClicked: step.SignWithTelegram() }
            }
            ActionButton { height: 44; kind: ActionButton.Plain; key: "SignIn/Agreement"; label.size: 14; onClicked: step.OpenAgreement() }
        }
    }
    IconButton { name: "Close"; anchors { right: parent.right; top: parent.top; margins: 10 } icon: "close"; onClicked: step.OnClickBack() }
}
