import QtQuick
import Engine
import Kit

// Takes clicks only while its field, or every field of its list, holds a valid text.
PrimaryButton {
    id: button

    // For SuperRichInputFields.
    property bool rich: false
    property alias inputField: logic.inputField
    property alias inputFieldList: logic.inputFieldList

    disabledOpacity: 1

    Logic {
        id: logic
        type: button.rich ? "SuperButtonRich" : "SuperButton"
        property Item inputField
        property var inputFieldList: []
        property Item btnImg: button.face
    }
}
