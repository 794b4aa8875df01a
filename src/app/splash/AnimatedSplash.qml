import QtQuick
import Tiffin.Engine
import Tiffin.Foundation
import Tiffin.App

Screen {
    id: root
    name: "LoadingScreen"
    active: true
    z: 1

    LoadSceneAnimation { id: splash; targetBackground: background; isNeedToFit: true }
    UniversalSettings {
        settingSceneObjects: SettingActiveSceneObject { keyword: "splashNameShown"; targetObject: name }
        settingsLayoutRect: SettingLayoutRect { keyword: "splashLogoRect"; targetObject: logo }
        settingGraphicColor: SettingGraphicColor { keyword: "text"; targetGraphic: name }
        settingImage: SettingImage { keyword: "logoLook"; targetImage: logo }
        settingTextFont: SettingTextFont { keyword: "titleFont"; targetText: name }
    }
    Animator {
        Clip {
            playsWhenShown: true
            onFinished: splash.AnimationFinished()
            SequentialAnimation {
                ParallelAnimation {
                    Ease { target: logo; property: "scale"; from: 0.6; to: 1; duration: 450; easing.type: Easing.OutBack }
                    Ease { target: logo; property: "opacity"; to: 1; duration: 300 }
                }
                Ease { target: name; property: "opacity"; to: 1; duration: 300 }
                PauseAnimation { duration: 150 }
            }
        }
        Clip { trigger: "Close"; onFinished: splash.Remove(); Ease { target: root; property: "opacity"; to: 0; duration: 250 } }
    }

    Picture { id: background; anchors.centerIn: parent; source: Theme.splashBackground }
    Picture { id: logo; opacity: 0 }
    Label {
        id: name
        anchors { top: logo.bottom; topMargin: 20; horizontalCenter: parent.horizontalCenter }
        text: Theme.officialName
        opacity: 0
    }
}
