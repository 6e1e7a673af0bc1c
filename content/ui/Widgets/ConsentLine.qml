import QtQuick
import Engine
import Kit

// The consent under a sign-in form: a tick, and the two documents that it agrees to. A tap on the tick or on the
// words before the documents flips it; the documents open on their own.
Item {
    objectName: "agreementText"
    implicitWidth: line.implicitWidth
    implicitHeight: Theme.touchTarget

    Row {
        id: line

        CheckBox { id: tick; objectName: "agreementToggle" }
        Label { id: words; height: parent.height; text: "我已阅读并同意"; color: Theme.secondary; font.pixelSize: Theme.caption }
        LinkButton { objectName: "serviceBtn"; text: "《用户协议》" }
        Label { height: parent.height; text: "和"; color: Theme.secondary; font.pixelSize: Theme.caption }
        LinkButton { objectName: "privacyBtn"; text: "《隐私政策》" }
    }
    Touchable { objectName: "fakeAgreeBtn"; width: tick.width + words.width; height: parent.height }
}
