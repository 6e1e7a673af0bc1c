import QtQuick
import Engine
import Kit

Panel {
    // One page: a picture, a few words and the way out.
    component GuidePage: Card {
        id: page

        property alias icon: picture.name
        property alias title: heading.text
        property alias words: body.text
        property string buttonName

        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight

        Column {
            id: column
            x: 72
            width: parent.width - 2 * x
            topPadding: 84
            bottomPadding: Theme.margin
            spacing: Theme.margin

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 216
                height: width
                radius: width / 2
                color: Theme.primarySoft

                Icon { id: picture; anchors.centerIn: parent; width: 120; tint: Theme.primary }
            }
            Label { id: heading; width: parent.width; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.title; bold: true } }
            Label { id: body; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.3; color: Theme.secondary }
            PrimaryButton { objectName: page.buttonName; width: parent.width; text: "知道了" }
        }
    }

    type: "UserGuidePanel"
    describe: "First-time guide"

    Dimmer {}
    GuidePage {
        objectName: "inHomePanel"
        icon: "door"
        title: "欢迎回到小屋"
        words: "按住屏幕拖动就能走路。走到门口发光的地垫上，就可以出门去广场啦。"
        buttonName: "inHomeCloseButton"
    }
    GuidePage {
        objectName: "inSquarePanel"
        icon: "tree"
        title: "欢迎来到广场"
        words: "这里有池塘、球场和帐篷，还有好多新朋友。走到咖啡馆门口的地垫上，进去坐坐吧。"
        buttonName: "inSquareCloseButton"
    }
}
