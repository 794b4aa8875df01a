import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Account

Screen {
    name: "SupportScreen"
    color: Theme.surface

    SupportScript { id: support; inputOrder: order; inputComment: comment }

    Header { id: header; titleKey: "Support/Title"; onBack: support.PressBack() }
    Column {
        x: 16
        y: header.height
        width: parent.width - 32
        spacing: 12
        BodyText { width: parent.width; key: "Support/Hint"; color: Theme.textSecondary }
        Field { id: order; name: "OrderNumberField"; icon: "receipt_long"; placeholderKey: "Support/Order" }
        Field { id: comment; name: "MessageField"; multiline: true; height: 160; placeholderKey: "Support/Comment" }
    }
    BottomAction { key: "Support/Send"; busy: support.isSending; onClicked: support.Send() }
}
