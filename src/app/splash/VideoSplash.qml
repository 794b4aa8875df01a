import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.App

Screen {
    id: root
    name: "LoadingScreen"
    active: true
    z: 1

    LoadScene { id: splash; screen: screen; video: SceneValues.splashVideo }
    Animator {
        Clip { trigger: "Close"; onFinished: splash.Remove(); Ease { target: root; property: "opacity"; to: 0; duration: 250 } }
    }
    Picture { id: screen; anchors.fill: parent; fit: Picture.Cover }
}
