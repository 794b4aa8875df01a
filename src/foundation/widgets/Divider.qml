import QtQuick
import Tiffin.Foundation

Rectangle {
    width: parent.width
    height: 1
    color: Theme.divider
}
