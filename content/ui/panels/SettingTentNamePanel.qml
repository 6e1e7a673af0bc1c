import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "SettingTentNamePanel"

    Dialog {
        icon: "tent"
        title: "修改帐篷名称"

        SuperInputField { objectName: "inputField"; width: parent.width; height: Theme.buttonHeight; showCharacterLimit: 10; placeholder: "最多10个字" }
        PrimaryButton { objectName: "confirmButton"; width: parent.width; text: "好的" }
    }
}
