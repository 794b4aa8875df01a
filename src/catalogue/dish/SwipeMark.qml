import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.Catalogue

// Comes in from the left edge with a swipe that would go back.
Panel {
    required property SwipeBack swipe
    visible: swipe.progress > 0
    x: -width + (width + 12) * swipe.progress
    y: (parent.height - height) / 2
    width: 44
    height: 44
    radius: 22
    color: Theme.overlay

    Icon { anchors.centerIn: parent; icon: "arrow_back"; color: Theme.overlayText }
}
