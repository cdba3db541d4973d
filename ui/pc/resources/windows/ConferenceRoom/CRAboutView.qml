import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// What the console is, in the branding's words (plain text) or the built-in ones, and its version.
Item {
    id: aboutView
    objectName: "crAboutView"

    readonly property string brandingText: rootWindow.brandingHandler ? rootWindow.brandingHandler.aboutText : ""

    CRBox { anchors.fill: parent }

    Flickable {
        anchors.fill: parent
        anchors.margins: sizeHelper.getSize(SizeHelper.MediumMargin)
        contentHeight: aboutColumn.height
        clip: true

        Column {
            id: aboutColumn
            width: parent.width
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)
            TextLabel {
                objectName: "crAboutText"
                width: parent.width
                wrapMode: Text.WordWrap
                // Branding texts come from the server: never rich text.
                textFormat: aboutView.brandingText !== "" ? Text.PlainText : Text.StyledText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                text: aboutView.brandingText !== "" ? aboutView.brandingText
                      : qsTr("<b>Meridel Conference Room</b> makes your conference experience simple, intuitive, and fast.<br/><br/>Make direct voice and video calls, and through integration with Quorvel's suite of Meridel products, join in voice and video conference calls, chat sessions, and shared content with other people listed in your directory. Schedule the conference room on your calendar, and connect effortlessly when you arrive.") + rootWindow.languageChangeProperty
            }
            TextLabel {
                objectName: "crAboutVersion"
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                text: rootWindow.appVersion
            }
        }
    }
}
