import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Scrolls whatever is put inside, which also gives the content its length.
Node {
    id: view

    default property alias contentData: content.data
    readonly property alias scroll: scroll
    readonly property alias content: content
    property bool horizontal: false
    // Free space after the last item.
    property real endPadding: 0
    // Elastic edges by default; a clamped list stops dead at its ends.
    property alias movementType: scroll.movementType
    // Once the list has moved, what is cut at its start fades out there, as under a sheet's title.
    property bool fadesStart: false
    // How far it is scrolled from its start.
    readonly property real offset: horizontal ? -content.x : -content.y

    clip: true

    ScrollAdvanced {
        id: scroll
        viewport: view
        content: content
        isHorizontal: view.horizontal
        isVertical: !view.horizontal
        findsParentScroll: true
    }
    Node {
        id: content
        implicitWidth: view.horizontal ? childrenRect.x + childrenRect.width + view.endPadding : view.width
        implicitHeight: view.horizontal ? view.height : childrenRect.y + childrenRect.height + view.endPadding
    }
    EdgeFade { visible: view.fadesStart && !view.horizontal && view.offset > 0; downwards: true; opacity: Math.min(1, view.offset / height) }
}
