import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0

// The end of the setup.
Item {
    objectName: "crSetupExitView"

    TextLabel {
        anchors.fill: parent
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: newKeloStyle.getColor("conferenceRoomWhiteText")
        font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
        text: qsTr("Set up complete.\n\nTo begin, sign out from this admin account, and sign in to the client account.\n\nHappy Conferencing!")
              + rootWindow.languageChangeProperty
    }
}
