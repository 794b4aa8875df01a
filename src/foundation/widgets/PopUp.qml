import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A modal card for the blurred backdrop: a title, a text and the column of things inside.
Node {
    id: root
    default property alias content: column.data
    property alias title: title.text
    property alias titleKey: title.key
    property alias body: body.text
    property alias bodyKey: body.key
    // A tap beside the card.
    signal dismissed()

    anchors.fill: parent
    active: false

    Animator {
        Clip {
            trigger: "Open"
            ParallelAnimation {
                Ease { target: card; property: "scale"; from: 0.88; to: 1; duration: 240 }
                Ease { target: card; property: "opacity"; from: 0; to: 1 }
            }
        }
        Clip {
            trigger: "Close"
            ParallelAnimation {
                Ease { target: card; property: "scale"; to: 0.94 }
                Ease { target: card; property: "opacity"; to: 0; duration: 150 }
            }
        }
    }

    Button { anchors.fill: parent; onClicked: root.dismissed() }
    Panel {
        id: card
        anchors.centerIn: parent
        width: parent.width - 48
        height: heading.height + column.height + 44
        radius: 24
        blocksPointer: true

        Column {
            id: heading
            x: 20; y: 24
            width: parent.width - 40
            spacing: 8
            bottomPadding: 20
            SectionText { id: title; name: "PopUpTitle"; active: !!text; width: parent.width; align: Text.AlignHCenter; maxLines: 3 }
            BodyText { id: body; name: "PopUpBody"; active: !!text; width: parent.width; align: Text.AlignHCenter; color: Theme.textSecondary; lineHeight: 1.15; maxLines: 16 }
        }
        Column { id: column; x: 20; anchors.top: heading.bottom; width: heading.width; spacing: 8 }
    }
}
