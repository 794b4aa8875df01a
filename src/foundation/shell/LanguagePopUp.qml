import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

PopUp {
    id: root
    readonly property alias chooser: chooser
    name: "LanguagePopUp"
    titleKey: "Language/Title"
    onDismissed: chooser.Cancel()

    LanguageChooseScript { id: chooser; popUpObject: root; _languages: languages.rows }
    LanguageRows { id: languages; chooser: chooser }
    ActionButton { key: "Language/Confirm"; onClicked: chooser.OnConfirmClick() }
}
