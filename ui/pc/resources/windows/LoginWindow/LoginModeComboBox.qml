import QtQuick 2.15
import QtQuick.Controls 2.15 as QC2

// The ways to sign in: the user name and the server's identity providers, each shown by its
// translated name. A change of the list's length drops the choice.
QC2.ComboBox {
    id: box

    // The login handler's identity-provider list.
    property var idpList: null

    function nameFor(loginMode) {
        return rootWindow.getTranslatedNameFor(loginMode)
    }

    signal loginModeChosen(int index)

    model: idpList
    textRole: "loginMode"
    currentIndex: -1
    displayText: nameFor(idpList ? idpList.selectedLoginMode : 0) + rootWindow.languageChangeProperty
    implicitHeight: 30
    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeNormal

    Accessible.name: displayText
    Accessible.ignored: !visible

    onActivated: {
        if (index >= 0)
            box.loginModeChosen(index)
    }

    Connections {
        target: box.idpList
        function onCountChanged() { box.currentIndex = -1 }
    }

    contentItem: Text {
        leftPadding: 0
        rightPadding: box.indicator.width + 4
        text: box.displayText
        font: box.font
        color: newKeloStyle.getColor("LoginText")
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    indicator: Image {
        x: box.width - width - 4
        y: (box.height - height) / 2
        readonly property string arrow: brandedImgs.pathPrefix() + "ar6.png"
        source: qmlHelper.checkResource(arrow) ? arrow : ""
    }

    background: Item {
        implicitWidth: 120
        implicitHeight: 30

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: box.activeFocus ? 2 : 1
            color: newKeloStyle.getColor(box.activeFocus ? "FocusRing" : "OutlineInputField")
        }
    }

    delegate: QC2.ItemDelegate {
        objectName: "loginMode_" + index
        text: box.nameFor(model.loginMode) + rootWindow.languageChangeProperty
        width: box.width
        height: 30
        highlighted: box.highlightedIndex === index
        leftPadding: 8

        contentItem: Text {
            text: parent.text
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            color: newKeloStyle.getColor("DropdownText")
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        }

        background: Rectangle {
            color: newKeloStyle.getColor(parent.highlighted ? "CellSelectedBackground" : "DropdownBackground")
        }
    }

    popup: QC2.Popup {
        y: box.height
        width: box.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 230)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            color: newKeloStyle.getColor("DropdownBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("OutlineInputField")
        }
    }
}
