import QtQuick
import Engine
import Kit

Panel {
    type: "EndHireTentPanel"

    Dialog {
        icon: "tent"
        title: "帐篷的租期结束了"

        Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "欢迎随时再来租一顶"; color: Theme.secondary; font.pixelSize: Theme.caption }
        Column {
            width: parent.width

            PrimaryButton { objectName: "confirmBut"; width: parent.width; text: "知道了" }
            QuietButton { objectName: "closeBut"; width: parent.width; text: "关闭" }
        }
    }
}
