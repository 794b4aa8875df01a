import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// A screen that leaves room for the tab bar.
Screen {
    anchors.bottomMargin: Theme.tabBarHeight
}
