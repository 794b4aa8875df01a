import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    readonly property alias step: step
    property alias phoneScreen: step.enterPhoneWindow
    property alias cityChooser: step.chooseCityWindow
    name: "RegistrationScreen"
    color: Theme.surface

    EnterData {
        id: step
        settings: settings
        inputName: firstName; inputMiddleName: middleName; inputLastName: lastName
        inputEmail: email; inputReferal: referral
        dateScript: birthday
        male_toggle: male.element; female_toggle: female.element
        hasChildren: childrenBox
    }
    EnterDataSettings { id: settings }
    DatePicker { id: birthday }

    KeyboardLifter {
        Header { id: header; titleKey: "EnterData/Title"; onBack: step.OnClickBack() }
        ScrollView {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: save.top; bottomMargin: 8 }
            Column {
                x: 16
                width: parent.width - 32
                spacing: 12

                BodyText { width: parent.width; key: "EnterData/Hint"; color: Theme.textSecondary }
                Field { id: firstName; name: "NameField"; placeholderKey: "EnterData/Name"; invalid: step.incorrectNameBorder; faultKey: "Faults/Name" }
                Field { id: middleName; name: "MiddleNameField"; placeholderKey: "EnterData/MiddleName"; invalid: step.incorrectMiddleBorder; faultKey: "Faults/MiddleName" }
                Field { id: lastName; name: "LastNameField"; placeholderKey: "EnterData/LastName" }
                Button {
                    name: "BirthdayField"
                    width: parent.width
                    height: birthdayField.height
                    onClicked: birthday.SelectDate()
                    Field { id: birthdayField; enabled: false; icon: "cake"; text: birthday.text; placeholderKey: "EnterData/Birthday"; invalid: step.incorrectDateBorder; faultKey: "Faults/Birthday" }
                }
                Field { id: email; name: "EmailField"; icon: "mail"; content: InputField.Email; placeholderKey: "EnterData/Email"; invalid: step.incorrectEmailBorder; faultKey: text ? "Faults/WrongEmail" : "Faults/Email" }
                Field { id: referral; name: "ReferralField"; icon: "redeem"; placeholderKey: "EnterData/Referral" }
                Column {
                    width: parent.width
                    Row {
                        width: parent.width
                        RadioRow { id: male; width: parent.width / 2; padding: 1; key: "EnterData/Male" }
                        RadioRow { id: female; width: parent.width / 2; padding: 1; key: "EnterData/Female" }
                    }
                    CheckBox { id: childrenBox; key: "EnterData/Children" }
                }
            }
        }
        BottomAction { id: save; key: "EnterData/Save"; busy: step.busy; onClicked: step.SaveData() }
    }
}
