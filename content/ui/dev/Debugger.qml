import QtQuick
import Engine

// The developers' console: a window over everything, which its code places and sizes. Touches pass around it.
Item {
    objectName: "Debugger"
    anchors.fill: parent
    z: 3

    Logic { type: "Debugger" }

    GuiButton {
        objectName: "devEntry"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 180
        plate: "#E61E1F2B"
        text: "调试面板"
    }

    Item {
        objectName: "window"
        Rect.anchors: "0,1,0x0"
        Rect.pivot: "0,1"
        clip: true

        Rectangle { anchors.fill: parent; radius: 12; color: "#F21E1F2B" }
        Touchable {
            objectName: "strip"
            draggable: true
            width: parent.width
            height: 30
            Text { anchors.centerIn: parent; text: "DEBUGGER"; color: "#99FFFFFF"; font.pixelSize: 21; font.bold: true }
        }
        GuiButton {
            id: fps
            objectName: "fps"
            x: 15
            y: 36
            width: expanded ? implicitWidth : parent.width - 30
            height: expanded ? 66 : parent.height - 51
            fontSize: expanded ? 33 : 54
        }
        Item {
            objectName: "expanded"
            x: 15
            y: 36
            width: parent.width - 30
            height: parent.height - 51

            Flow {
                id: tabs
                x: fps.width + 12
                width: parent.width - x
                spacing: 9
                Repeater {
                    model: ["Console", "Memory", "System", "Screen", "Quality", "Environment"]
                    GuiButton { objectName: modelData; text: modelData; fontSize: 27 }
                }
            }
            Item {
                y: Math.max(tabs.height, fps.height) + 12
                width: parent.width
                height: parent.height - y

                Column {
                    objectName: "consolePage"
                    anchors.fill: parent
                    spacing: 9

                    Flow {
                        width: parent.width
                        spacing: 9
                        GuiButton { objectName: "clear"; text: "Clear"; fontSize: 27 }
                        GuiToggle { objectName: "infoToggle"; on: true }
                        GuiToggle { objectName: "warningToggle"; on: true }
                        GuiToggle { objectName: "errorToggle"; on: true }
                        GuiToggle { objectName: "fatalToggle"; on: true }
                    }
                    Box {
                        height: 248
                        ScrollArea {
                            property Component row: GuiToggle { height: 48; fill: true }

                            objectName: "logList"
                            anchors { fill: parent; margins: 6 }
                            clip: true
                            content: rows

                            Logic { type: "DebuggerLogList" }
                            Item { id: rows; width: parent.width }
                        }
                    }
                    Box {
                        height: parent.height - y
                        ScrollArea {
                            anchors { fill: parent; margins: 12 }
                            clip: true
                            content: detail
                            Text {
                                id: detail
                                objectName: "detail"
                                width: parent.width
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: "white"
                                font.pixelSize: 27
                            }
                        }
                    }
                }
                Column {
                    objectName: "memoryPage"
                    anchors.fill: parent
                    spacing: 12
                    Heading { text: "Memory Information" }
                    Box { height: 90 }
                    Row {
                        spacing: 12
                        GuiButton { objectName: "unloadAssets"; text: "卸载未使用的资源" }
                        GuiButton { objectName: "collectGarbage"; text: "使用GC垃圾回收" }
                    }
                }
                Column {
                    objectName: "systemPage"
                    anchors.fill: parent
                    spacing: 12
                    Heading { text: "System Information" }
                    Box {
                        height: parent.height - y
                        ScrollArea {
                            anchors { fill: parent; margins: 12 }
                            clip: true
                            content: systemText
                            Info { id: systemText; objectName: "systemText" }
                        }
                    }
                }
                Column {
                    objectName: "screenPage"
                    anchors.fill: parent
                    spacing: 12
                    Heading { text: "Screen Information" }
                    Box { height: screenText.height + 24; Info { objectName: "screenText"; id: screenText; x: 12; y: 12; width: parent.width - 24 } }
                    GuiButton { objectName: "fullScreen"; text: "全屏" }
                }
                Column {
                    objectName: "qualityPage"
                    anchors.fill: parent
                    spacing: 12
                    Heading { text: "Quality Information" }
                    Box { height: 78; Info { objectName: "qualityText"; x: 12; y: 12; width: parent.width - 24 } }
                    Row {
                        spacing: 12
                        GuiButton { objectName: "qualityDown"; text: "降低一级图形质量" }
                        GuiButton { objectName: "qualityUp"; text: "提升一级图形质量" }
                    }
                }
                Column {
                    objectName: "environmentPage"
                    anchors.fill: parent
                    spacing: 12
                    Heading { text: "Environment Information" }
                    Box { height: environmentText.height + 24; Info { id: environmentText; objectName: "environmentText"; x: 12; y: 12; width: parent.width - 24 } }
                    GuiButton { objectName: "quit"; text: "退出程序" }
                }
            }
        }
    }

    component Box: Rectangle {
        width: parent.width
        radius: 9
        color: "#26FFFFFF"
        border { width: 2; color: "#33FFFFFF" }
    }
    component Heading: Text {
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 33
        font.bold: true
    }
    component Info: Text {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 30
        lineHeight: 1.2
    }
}
