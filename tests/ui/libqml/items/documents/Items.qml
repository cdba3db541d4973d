import QtQuick 2.12
import Quorvel 2.0

Item {
    id: root
    objectName: "root"
    width: 200
    height: 200

    property string pasted: ""

    function pasteDialText() {
        clipboard.setText("Tel +49 30 ext 1", false)
        pasted = clipboard.getDialpadText(true, true)
    }

    QmlClipboardAdapter {
        id: clipboard
    }

    DragArea {
        objectName: "dragArea"
        width: 100
        height: 40
        hoverEnabled: true
        acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
        mimeType: "application/kelo.activecomm.contact"
    }

    CenteredFlow {
        y: 50
        width: 200
        spacing: 4

        Repeater {
            model: 3
            Rectangle {
                width: 40
                height: 20
            }
        }
    }

    TextInput {
        objectName: "field"
        y: 100
        width: 100
        height: 20
        validator: SpaceRemoverRegExpValidator {
            regExp: /^[0-9]*$/
        }
    }

    TextSelectionFocusItem {
        selectedText: root.pasted
    }

    OutsideItemPressArea {
        anchors.fill: parent
        enabled: false
    }
}
