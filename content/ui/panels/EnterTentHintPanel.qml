import QtQuick
import Engine
import Kit
import Widgets

Panel {
    type: "EnterTentHintPanel"

    TentPrompt { title: "帐篷"; confirmText: "进入帐篷" }
}
