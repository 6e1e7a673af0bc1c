import QtQuick
import Engine
import Kit

// A player's name and, after it, the star and do-not-disturb icons. A screen gives `limitDis` to cut long names.
Row {
    property alias limitDis: logic.limitDis
    property alias subNum: logic.subNum
    property alias isBreviary: logic.isBreviary
    property alias fontSize: nameLabel.font.pixelSize
    property alias bold: nameLabel.font.bold
    property alias color: nameLabel.color
    property Component iconItem: Icon {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        tint: name === "star" ? Theme.star : Theme.secondary
    }

    spacing: 12

    Logic {
        id: logic
        type: "PlayerNameItem"
        property real limitDis: 0
        property int subNum: 4
        property bool isBreviary: true
        property var iconSize: [48, 48]
        property string celebrityIcon: "star"
        property string bannedIcon: "moon"
    }
    Label { id: nameLabel; objectName: "name"; anchors.verticalCenter: parent.verticalCenter }
    Row { objectName: "icons"; anchors.verticalCenter: parent.verticalCenter; spacing: 6 }
}
