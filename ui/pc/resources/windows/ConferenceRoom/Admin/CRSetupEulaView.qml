import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The end-user agreement: the one fetched for the room, else the program's own; Decline closes
// the setup, I Agree asks once more before it accepts.
Item {
    id: view
    objectName: "crSetupEulaView"

    property bool confirming: false
    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
    readonly property string builtInText: qsTr("END-USER LICENSE AGREEMENT\n\nThis software is licensed, not sold. "
        + "It may be used on this conference-room device only, under the terms agreed with your provider. "
        + "The software is provided as is, without warranty of any kind. The provider collects the diagnostic "
        + "data needed to run the service, as described in its privacy statement.")

    QC1.TextArea {
        objectName: "crSetupEulaText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
        readOnly: true
        textFormat: TextEdit.PlainText
        font.pixelSize: view.fontSize
        text: (rootWindow.eulaContent !== "" ? rootWindow.eulaContent : view.builtInText)
              + rootWindow.languageChangeProperty
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: sizeHelper.getSize(SizeHelper.ButtonSpacing)

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: view.confirming
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: view.fontSize
            text: qsTr("I agree and accept.") + rootWindow.languageChangeProperty
        }
        CRTextButton {
            objectName: "crSetupDeclineButton"
            text: (view.confirming ? qsTr("Cancel") : qsTr("Decline")) + rootWindow.languageChangeProperty
            onClicked: {
                if (view.confirming)
                    view.confirming = false
                else
                    rootWindow.close()
            }
        }
        CRTextButton {
            objectName: "crSetupAgreeButton"
            text: qsTr("I Agree") + rootWindow.languageChangeProperty
            onClicked: {
                if (view.confirming)
                    rootWindow.eulaAccepted()
                else
                    view.confirming = true
            }
        }
    }
}
