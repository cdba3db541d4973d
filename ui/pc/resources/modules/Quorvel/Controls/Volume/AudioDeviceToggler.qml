import QtQuick 2.15

// Switches the call's audio between headset and speakers (mediaAudioHelper: a MediaAudioHelper).
Item {
    id: toggler

    property var mediaAudioHelper: null
    readonly property bool usingHeadset: mediaAudioHelper ? mediaAudioHelper.usingHeadset : false

    function toggle() {
        if (mediaAudioHelper)
            mediaAudioHelper.setIsUsingHeadset(!usingHeadset)
    }

    function picture(name) {
        var source = brandedImgs.pathPrefix() + "windows/CommunicationsWindow/advanced_call/" + name + ".png"
        return qmlHelper.checkResource(source) ? source : ""
    }

    implicitWidth: label.implicitWidth + 10 + switchFrame.width
    implicitHeight: Math.max(label.implicitHeight, switchFrame.height)

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: qsTr("Audio Device") + rootWindow.languageChangeProperty
        color: newKeloStyle.getColor("PrimaryContentText")
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
    }

    Rectangle {
        id: switchFrame
        objectName: "switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 24
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: newKeloStyle.getColor("Separators")
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: toggler.toggle()
        Keys.onSpacePressed: toggler.toggle()

        Rectangle {
            objectName: "headsetSide"
            x: 1
            y: 1
            width: parent.width / 2 - 1
            height: parent.height - 2
            radius: 3
            color: toggler.usingHeadset ? newKeloStyle.getColor("AdvCallMenuIcon") : "transparent"
            opacity: 0.3
        }

        Rectangle {
            objectName: "speakersSide"
            x: parent.width / 2
            y: 1
            width: parent.width / 2 - 1
            height: parent.height - 2
            radius: 3
            color: toggler.usingHeadset ? "transparent" : newKeloStyle.getColor("AdvCallMenuIcon")
            opacity: 0.3
        }

        Image {
            x: (parent.width / 2 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: toggler.picture("headset")
        }

        Image {
            x: parent.width / 2 + (parent.width / 2 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: toggler.picture("speakers")
        }

        MouseArea {
            anchors.fill: parent
            onClicked: toggler.toggle()
        }
    }
}
