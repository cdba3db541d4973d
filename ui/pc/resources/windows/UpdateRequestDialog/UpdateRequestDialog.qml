import QtQuick 2.3
import QtQuick.Controls 1.3
import Quorvel.Controls 2.0

Rectangle {
    id: root
    width: 500
    height: 50
    focus: true

    readonly property bool isMandatory: rootWindow.mandatory
    readonly property bool isByMenu: rootWindow.triggeredByMenu
    readonly property bool isUpdateAvailable: rootWindow.updateAvailable
    readonly property bool isShowingProgress: rootWindow.showProgressBar
    readonly property real progress: rootWindow.downloadProgress

    // The visible buttons from left to right, for the arrow keys.
    function visibleButtons() {
        var list = []
        var all = [declineButton, skipButton, acceptButton]
        for (var i = 0; i < all.length; ++i) {
            if (all[i].visible)
                list.push(all[i])
        }
        return list
    }

    function moveFocus(step) {
        var list = visibleButtons()
        for (var i = 0; i < list.length; ++i) {
            if (list[i].activeFocus) {
                var next = i + step
                if (next >= 0 && next < list.length)
                    list[next].forceActiveFocus()
                return
            }
        }
        if (list.length > 0)
            list[list.length - 1].forceActiveFocus()
    }

    Column {
        id: textColumn
        objectName: "textColumn"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        spacing: 1

        Text {
            objectName: "contentTextTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: rootWindow.contentTextTitle
            wrapMode: Text.WordWrap
            font.pixelSize: newKeloStyle.fontSizeContent
            font.bold: true
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Text {
            objectName: "contentText"
            width: parent.width
            textFormat: Text.PlainText
            text: rootWindow.contentText
            wrapMode: Text.WordWrap
            font.pixelSize: newKeloStyle.fontSizeNormal
            font.family: newKeloStyle.fontFamily
            color: newKeloStyle.getColor("PrimaryContentText")
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "progressBar"
        anchors.top: textColumn.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        visible: root.isShowingProgress
        minimumValue: 0
        maximumValue: 1
        value: root.progress < 0 ? 0 : root.progress / 100
        indeterminate: root.progress === -1
    }

    Row {
        objectName: "buttonRow"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 8
        spacing: 10
        visible: !root.isShowingProgress

        TextButton {
            id: declineButton
            objectName: "declineButton"
            useAlwaysFocusIndicator: true
            visible: root.isUpdateAvailable
            text: (root.isMandatory ? qsTr("Quit") : (root.isByMenu ? qsTr("Close") : qsTr("Remind Me Later")))
                  + rootWindow.languageChangeProperty
            Accessible.name: text
            Keys.onLeftPressed: root.moveFocus(-1)
            Keys.onRightPressed: root.moveFocus(1)
            onClicked: rootWindow.reject()
        }

        TextButton {
            id: skipButton
            objectName: "skipButton"
            useAlwaysFocusIndicator: true
            visible: !root.isMandatory && !root.isByMenu && root.isUpdateAvailable
            text: qsTr("Skip This Version") + rootWindow.languageChangeProperty
            Accessible.name: text
            Keys.onLeftPressed: root.moveFocus(-1)
            Keys.onRightPressed: root.moveFocus(1)
            onClicked: rootWindow.skipVersion()
        }

        TextButton {
            id: acceptButton
            objectName: "acceptButton"
            useAlwaysFocusIndicator: true
            focus: true
            width: Math.max(80, implicitWidth)
            text: rootWindow.buttonText
            Accessible.name: text
            Keys.onLeftPressed: root.moveFocus(-1)
            Keys.onRightPressed: root.moveFocus(1)
            onClicked: rootWindow.accept()
        }
    }
}
