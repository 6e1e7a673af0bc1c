import QtQuick
import Engine
import Kit

// One avatar of the space: its name and star, signature and resident line over the colour of its model.
Item {
    width: 900
    height: 420

    Logic { type: "MemberInfoPanel" }
    Rectangle { objectName: "background"; anchors.fill: parent; radius: Theme.radius; color: Theme.primarySoft }
    Picture {
        objectName: "portrait"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 270
        height: 405
    }
    Column {
        objectName: "lines"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 270 - Theme.margin
        spacing: 30

        PlayerNameItem { objectName: "playerName"; limitDis: 420; subNum: 6; fontSize: Theme.title; bold: true }
        Label { objectName: "signature"; width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 2; font.pixelSize: Theme.caption }
        Item {
            objectName: "residentLine"
            width: parent.width
            height: resident.height

            Label { id: resident; objectName: "resident"; color: Theme.secondary; font.pixelSize: Theme.caption }
        }
    }
}
