import QtQuick
import Engine
import Kit

Panel {
    type: "AgreementPanel"

    Page {
        id: page
        barTitleName: "title"

        ScrollArea {
            objectName: "scrollView"
            parent: page.body
            anchors { fill: parent; leftMargin: 1.5 * Theme.margin; rightMargin: 1.5 * Theme.margin }
            clip: true
            content: terms
            endMargin: 2 * Theme.margin

            Label {
                id: terms
                objectName: "agreementText"
                width: parent.width
                topPadding: Theme.gap
                wrapMode: Text.Wrap
                lineHeight: 1.4
                font.pixelSize: 42
            }
        }
    }
}
