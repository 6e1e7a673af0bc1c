import QtQuick
import Engine
import Kit

// Over the "Loading" scene, while the next space loads.
Panel {
    type: "LoadingPanel"

    Touchable { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#A9D8FF" }
            GradientStop { position: 0.62; color: "#DCDDFF" }
            GradientStop { position: 1; color: "#FFE4EF" }
        }
    }

    // A little planet with a moon going round it.
    Item {
        id: planet
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -180 }
        width: 420
        height: width

        Rectangle {
            anchors.centerIn: parent
            width: 300
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#B4EA8C" }
                GradientStop { position: 1; color: "#8ADB92" }
            }
        }
        Rectangle {
            x: 150; y: 120; width: 80; height: 46; radius: 23
            color: "#7FC8F8"
        }
        Rectangle {
            x: 96; y: 196; width: 54; height: 54; radius: 27
            color: "#5FB26A"
        }
        Item {
            anchors.fill: parent
            RotationAnimation on rotation { from: 0; to: 360; duration: 2400; loops: Animation.Infinite }

            Rectangle { x: parent.width / 2 - 27; y: 0; width: 54; height: width; radius: width / 2; color: Theme.star }
        }
    }

    Column {
        anchors { top: planet.bottom; topMargin: 72; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "正在前往新的地方"
            font { pixelSize: Theme.title; bold: true }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "马上就到，稍等一下哦"
            color: Theme.secondary
        }
    }
}
