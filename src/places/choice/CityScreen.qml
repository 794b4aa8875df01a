import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Places

// The city chooser as the last step of registration.
Screen {
    readonly property alias chooser: cityChooser

    name: "CityScreen"
    color: Theme.surface

    ChooseCityScript { id: cityChooser; cities: rows.pool }
    CityColours {}

    Column {
        anchors { fill: parent; margins: 16; topMargin: 72 }
        spacing: 24

        TitleText { key: "Places/ChooseCity" }
        CityRows { id: rows; chooser: cityChooser }
    }
    BottomAction { key: "DeliveryPanel/Ready"; onClicked: cityChooser.CloseWindow() }
}
