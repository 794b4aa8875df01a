import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

// What a guest sees where a customer has their own things.
Card {
    id: root
    property alias hintKey: hint.key
    signal accepted()
    padding: 20

    SectionText { width: parent.width; key: "Profile/GuestTitle" }
    BodyText { id: hint; width: parent.width; color: Theme.textSecondary }
    ActionButton { key: "Profile/SignIn"; onClicked: root.accepted() }
}
