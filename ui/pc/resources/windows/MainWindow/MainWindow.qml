import QtQuick 2.3
import "ErrorInfo"

// The signed-in main window: the user's name heads it, the error banners follow. Its panes come
// with the contact, history and settings views.
Rectangle {
    id: mainRoot
    objectName: "mainRoot"
    width: 320
    height: 560
    color: "#F4F6F8"

    readonly property string userName: rootWindow.displayName

    Rectangle {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 64
        color: "#0C2C3E"

        Text {
            id: displayNameText
            objectName: "displayName"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            elide: Text.ElideRight
            font.pixelSize: 18
            text: mainRoot.userName
        }
    }

    ErrorInfo {
        id: errorInfoBanner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        model: errorInfoModel
    }

    // The view switcher the window drives; the views themselves come with the full scene.
    Item {
        id: activeView
        objectName: "activeView"
        property int buttonIndex: 0
        state: "contactsView"
        states: [
            State { name: "contactsView" },
            State { name: "roomsView" },
            State { name: "callHistoryView" },
            State { name: "chatHistoryView" },
            State { name: "dialpadView" },
            State { name: "directoryView" },
            State { name: "webButtonView" },
            State { name: "ostrelView" },
            State { name: "settingsView" }
        ]
    }

    Text {
        id: paneTitle
        objectName: "paneTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: errorInfoBanner.bottom
        anchors.topMargin: 24
        color: "#0C2C3E"
        font.pixelSize: 14
        text: qsTr("Contacts") + rootWindow.languageChangeProperty
    }
}
