import QtQuick

// A count or a short word on a small pill.
Rectangle {
    property alias text: caption.text

    implicitWidth: Math.max(height, caption.implicitWidth + Theme.gap)
    implicitHeight: 54
    radius: height / 2
    color: Theme.danger

    Label { id: caption; anchors.centerIn: parent; color: Theme.card; font { pixelSize: Theme.caption; bold: true } }
}
