import QtQuick

// Qt's own caret is one unit wide, which is less than a pixel.
Rectangle {
    width: 5
    radius: 2
    color: Theme.primary
    visible: parent.cursorVisible
}
