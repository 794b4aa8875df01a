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
        // Clear of a phone's notch and home bar: a text of any length scrolls, and the buttons stay in reach.
        readonly property real tallest: root.height - 96
        anchors.centerIn: parent
        width: parent.width - 48
        height: column.y + column.height + 20
        radius: 24
        blocksPointer: true

        Column {
            id: heading
            x: 20; y: 24
            width: parent.width - 40
            bottomPadding: bodyView.active ? 8 : 20
            SectionText { id: title; name: "PopUpTitle"; active: !!text; width: parent.width; align: Text.AlignHCenter; maxLines: 3 }
        }
        ScrollView {
            id: bodyView
            active: !!body.text
            x: 20; anchors.top: heading.bottom
            width: heading.width
            height: Math.max(0, Math.min(body.height, card.tallest - heading.y - heading.height - column.height - 40))
            movementType: ScrollAdvanced.Clamped
            fadesStart: true
            BodyText { id: body; name: "PopUpBody"; width: parent.width; align: Text.AlignHCenter; color: Theme.textSecondary; lineHeight: 1.15 }
        }
        EdgeFade {
            anchors.bottom: bodyView.bottom; x: bodyView.x; width: bodyView.width; height: 20
            sheet: card.color
            visible: bodyView.active && bodyView.offset + bodyView.height < body.height - 1
        }
        Column { id: column; x: 20; y: bodyView.active ? bodyView.y + bodyView.height + 20 : heading.y + heading.height; width: heading.width; spacing: 8 }
    }
}
