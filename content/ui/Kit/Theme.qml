pragma Singleton
import QtQuick

// Every colour, text size and spacing of the screens. Lengths are design units on a 1125 x 2436 canvas.
QtObject {
    readonly property color ink: "#2B2D42"
    readonly property color secondary: "#8D90A6"
    readonly property color card: "#FFFFFF"
    readonly property color page: "#F4F5FA"
    readonly property color line: "#E6E8F2"
    readonly property color dimming: "#66000000"
    readonly property color primary: "#6C63FF"
    readonly property color danger: "#FC656D"
    readonly property color online: "#3DD598"
    readonly property color star: "#FFC542"
    // Behind an accent icon.
    readonly property color primarySoft: "#EDECFF"

    readonly property int headline: 78
    readonly property int title: 60
    readonly property int body: 45
    readonly property int caption: 36

    readonly property real margin: 60
    readonly property real gap: 24
    readonly property real radius: 48
    readonly property real buttonHeight: 144
    readonly property real touchTarget: 120
    // Where a full page starts below the phone's status bar.
    readonly property real statusBar: 132
    // The foot of a card that leaves the world live: it clears the joystick's resting ring, which reaches 588 up.
    readonly property real overJoystick: 636

    readonly property real pressedScale: 0.96
    readonly property int pressMilliseconds: 80
}
