import QtQuick 2.15
import Quorvel.Controls 2.0

// The people who asked to see the user's availability, each with Accept and Decline. The window
// sizes itself from itemHeight and heightExtraSpacing, which this scene provides.
Rectangle {
    id: root
    objectName: "presenceRequestRoot"
    width: 475
    height: 80
    color: newKeloStyle.getColor("ContentBackground")

    readonly property string infoText: (requestList.count > 1
        ? qsTr("The following users want to share availability information with you:")
        : qsTr("The following user wants to share availability information with you:"))
        + rootWindow.languageChangeProperty

    Accessible.name: infoText

    Component.onCompleted: {
        rootWindow.itemHeight = 50
        rootWindow.heightExtraSpacing = info.anchors.topMargin + info.height
            + requestList.anchors.topMargin + requestList.anchors.bottomMargin
    }

    Text {
        id: info
        objectName: "presenceRequestInfo"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        height: 26
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: root.infoText
        font.pixelSize: newKeloStyle.fontSizeNormal
        font.family: newKeloStyle.fontFamily
        color: newKeloStyle.getColor("PrimaryContentText")
    }

    ListView {
        id: requestList
        objectName: "presenceRequestList"
        anchors.top: info.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: rootWindow.model

        delegate: PresenceRequestItem {
            row: index
            requester: model.contact
            width: ListView.view.width
            height: rootWindow.itemHeight
        }
    }

    ScrollBar {
        flickableArea: requestList
        anchors.top: requestList.top
        anchors.bottom: requestList.bottom
        anchors.right: requestList.right
    }
}
