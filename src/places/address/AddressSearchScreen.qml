import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

Screen {
    id: root

    readonly property alias search: search

    name: "AddressSearchScreen"
    color: Theme.surface

    AutocompleteAddress { id: search; input: field; rows: rows }
    Animator {
        Clip { playsWhenShown: true; Ease { target: root; property: "opacity"; from: 0; to: 1 } }
        Clip { trigger: "Close"; onFinished: search.CloseObject(); Ease { target: root; property: "opacity"; to: 0 } }
    }

    IconButton { name: "Back"; x: 6; anchors.verticalCenter: field.verticalCenter; icon: "arrow_back"; onClicked: search.Close() }
    Field {
        id: field
        name: "AddressInput"
        x: 54
        y: 12
        width: parent.width - x - 16
        rightPadding: 44
        placeholderKey: "Places/StreetAndHouse"
        onEdited: search.OnInputChanged()
    }
    IconButton {
        name: "Clear"
        active: !!field.text
        anchors { right: field.right; rightMargin: 2; verticalCenter: field.verticalCenter }
        icon: "cancel"
        iconSize: 20
        color: Theme.textSecondary
        onClicked: search.ClearInput()
    }
    ScrollView {
        anchors { fill: parent; topMargin: 76 }
        endPadding: 16

        Column {
            width: parent.width

            RowPool {
                id: rows

                ListRow {
                    icon: "place"
                    text: prompt.mainText
                    detail: prompt.secondaryText
                    chevron: false
                    onClicked: prompt.PressSelf()

                    PromptScript { id: prompt }
                    Spinner { active: prompt.loading; dot: 6 }
                }
            }
        }
    }
    Spinner { active: search.loading; y: 120; anchors.horizontalCenter: parent.horizontalCenter }
    EmptyState {
        active: !search.loading && rows.count === 0
        anchors.verticalCenterOffset: -140
        icon: field.text ? "search_off" : "search"
        titleKey: field.text ? "Places/NothingFound" : "Places/WhereTo"
        hintKey: "Places/SearchHint"
    }
}
