import QtQuick

// Text that stays readable over the 3-D scene.
Label {
    color: Theme.card
    font.bold: true
    style: Text.Outline
    styleColor: Theme.ink
    horizontalAlignment: Text.AlignHCenter
}
