import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The chooser as a full window, for a first-run sequence.
Screen {
    readonly property alias chooser: chooser
    name: "LanguageScreen"
    color: Theme.surface

    LanguageChooseScript { id: chooser; _languages: languages.rows }
    Column {
        anchors { fill: parent; margins: 16; topMargin: 72 }
        spacing: 24
        TitleText { key: "Language/Title" }
        LanguageRows { id: languages; chooser: chooser }
    }
    BottomAction { key: "Language/Next"; onClicked: chooser.OnNextClick() }
}
