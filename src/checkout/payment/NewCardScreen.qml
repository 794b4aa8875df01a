import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Checkout

Screen {
    name: "NewCardScreen"
    color: Theme.surface

    // A field for digits under its title.
    component CardField: Column {
        property alias titleKey: title.key
        property alias errorKey: field.faultKey
        readonly property alias field: field
        spacing: 4
        Caption { id: title; x: 4 }
        Field { id: field; content: InputField.Digits }
    }

    CardCreationScript { id: form; cardNumberInput: number.field; cardDateInput: date.field; cardCVVInput: code.field }
    DigitMask { id: numberMask; pattern: "#### #### #### #### ###" }
    DigitMask { id: dateMask; pattern: "##/##" }

    Header { id: header; titleKey: "Cards/New"; onBack: form.Close() }
    Column {
        x: 16
        y: header.height + 8
        width: parent.width - 32
        spacing: 16
        CardField {
            id: number
            width: parent.width
            titleKey: "Cards/Number"
            errorKey: "Cards/WrongNumber"
            field { name: "CardNumberField"; icon: "credit_card"; placeholder: "0000 0000 0000 0000"; characterLimit: 19; decorator: numberMask; invalid: form.cardNumberError }
        }
        Row {
            width: parent.width
            spacing: 12
            CardField {
                id: date
                width: (parent.width - parent.spacing) / 2
                titleKey: "Cards/Date"
                errorKey: "Cards/WrongDate"
                field { name: "CardDateField"; placeholderKey: "Cards/DateHint"; characterLimit: 4; decorator: dateMask; invalid: form.cardDateError }
            }
            CardField {
                id: code
                width: date.width
                titleKey: "Cards/Code"
                errorKey: "Cards/WrongCode"
                field { name: "CardCodeField"; content: InputField.SecretDigits; placeholderKey: "Cards/CodeHint"; characterLimit: 3; invalid: form.cardCVVError }
            }
        }
        Row {
            x: 4
            spacing: 8
            Icon { icon: "lock"; size: 18; color: Theme.success }
            Caption { width: number.width - 34; key: "Cards/Safe" }
        }
    }
    BottomAction { name: "CardNext"; key: "Cards/Next"; interactable: form.complete; busy: form.waiting; onClicked: form.Next() }
}
