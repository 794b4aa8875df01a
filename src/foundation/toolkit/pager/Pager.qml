import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// Pages side by side, one in view, made from the template that is declared inside; `swipe` fills it.
Node {
    id: pager

    default property alias pageTemplate: pages.rowTemplate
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
    SwipeScript { id: swipe; scrollScript: scroll; pages: pages.rows }
    LongList { id: pages; horizontal: true; scroll: scroll; height: pager.height }
}
