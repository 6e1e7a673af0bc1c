import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "EndTentHintPanel"

    TentPrompt { title: "要离开帐篷吗"; confirmText: "回到广场" }
}
