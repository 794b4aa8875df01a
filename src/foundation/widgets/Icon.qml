import QtQuick
import Tiffin.Engine
import Tiffin.Foundation

// An icon by its Material Design name.
Picture {
    property string icon
    property real size: 24
    width: size
    height: size
    source: icon ? "icon:" + icon : ""
    color: Theme.text
}
