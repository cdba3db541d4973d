import QtQuick 2.3

Rectangle {
    id: loginRoot
    objectName: "loginRoot"
    width: 285
    height: 445
    color: "#0C2C3E"

    Text {
        id: productName
        objectName: "productName"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 60
        color: "white"
        font.pixelSize: 24
        text: Qt.application.name
    }

    Text {
        id: signInTitle
        objectName: "signInTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: productName.bottom
        anchors.topMargin: 24
        color: "white"
        font.pixelSize: 16
        text: qsTr("Sign in") + rootWindow.languageChangeProperty
    }
}
