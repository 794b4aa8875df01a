import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Pages side by side, one in view; `swipe` fills it.
Node {
    id: pager

    readonly property alias swipe: swipe
    readonly property alias scroll: scroll
    readonly property int currentPage: swipe.currentConcentration
    readonly property int pageCount: swipe.pageCount

    clip: true

    ScrollAdvanced {
        id: scroll
        viewport: pager
        content: pages
        isHorizontal: true
        isVertical: false
        isUseInertia: false
        isCanUseMouseWheel: false
        findsParentScroll: true
    }
    SwipeScript { id: swipe; scrollScript: scroll }
    Node { id: pages; height: pager.height }
}
