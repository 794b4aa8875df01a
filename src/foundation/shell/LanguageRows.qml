import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// The languages, each named in itself.
Column {
    id: root
    required property LanguageChooseScript chooser
    readonly property list<LanguagePlateView> rows: [russian.view, kazakh.view, english.view]
    width: parent.width
    spacing: 8
    bottomPadding: 8

    component LanguageRow: Button {
        id: row
        property alias language: view._language
        property alias key: label.key
        readonly property LanguagePlateView view: view
        width: parent.width
        height: 52

        LanguagePlateView { id: view }
        Panel {
            anchors.fill: parent
            color: view.checked ? Theme.accentSoft : Theme.field
            borderColor: view.checked ? Theme.accent : color
        }
        RowText { id: label; x: 16; anchors.verticalCenter: parent.verticalCenter }
        Icon {
            active: view.checked
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            icon: "check_circle"
            color: Theme.accent
        }
    }

    LanguageRow { id: russian; language: "Russian"; key: "Language/Russian"; onClicked: root.chooser.OnLanguageClick(0) }
    LanguageRow { id: kazakh; language: "Kazakh"; key: "Language/Kazakh"; onClicked: root.chooser.OnLanguageClick(1) }
    LanguageRow { id: english; language: "English"; key: "Language/English"; onClicked: root.chooser.OnLanguageClick(2) }
}
