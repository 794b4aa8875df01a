import QtQuick

// The standard motion.
NumberAnimation {
    duration: 180
    easing.type: Easing.OutCubic
}
