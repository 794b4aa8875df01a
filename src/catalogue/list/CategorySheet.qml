import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// All categories of the list that opened it.
Sheet {
    id: sheet
    name: "CategorySheet"
    middlePos: 420

    CategoriesManager { id: manager; sheet: sheet.movement; rows: rows.rows }
    SectionText { x: 20; y: 4; key: "Menu/Categories" }
    ScrollView {
        id: list
        name: "CategoryRows"
        anchors { fill: parent; topMargin: 40 }
        fadesStart: true
        endPadding: 16
        LongList {
            id: rows
            x: 4
            width: parent.width - 8
            scroll: list.scroll
            ListRow {
                height: 52
                text: item.title
                label.color: item.isCurrent ? Theme.accent : Theme.text
                chevron: false
                onClicked: item.PressSelf()
                CategoryListItem { id: item; mainScript: manager }
                Icon { visible: item.isCurrent; icon: "check"; color: Theme.accent }
            }
        }
    }
}
