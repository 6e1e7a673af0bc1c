import QtQuick

// The background that the fields share.
Rectangle {
    required property Item box

    anchors.fill: parent
    radius: Theme.radius * 0.75
    color: Theme.page
    border { width: box.editing ? 3 : 0; color: Theme.primary }
}
