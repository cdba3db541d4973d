import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The room's sign-in: the service address (or access code), the account and its password.
Item {
    id: view
    objectName: "crSetupSigninView"

    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
    // Room for a line of the page's text size.
    readonly property int fieldHeight: Math.max(sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight),
                                                Math.round(fontSize * 1.8))
    readonly property color textColor: newKeloStyle.getColor("conferenceRoomWhiteText")

    function signIn() {
        if (!rootWindow.signingIn)
            rootWindow.signInClicked()
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: sizeHelper.getSize(SizeHelper.SetupSigninContentHorizontalMargin)
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.SetupSigninContentHorizontalMargin)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            textFormat: Text.PlainText
            color: view.textColor
            font.bold: true
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            text: qsTr("GET STARTED") + rootWindow.languageChangeProperty
        }
        QC1.TextField {
            objectName: "crSetupServerField"
            width: parent.width
            height: view.fieldHeight
            focus: true
            enabled: !rootWindow.signingIn
            maximumLength: 1024
            font.pixelSize: view.fontSize
            placeholderText: (rootWindow.ucaasVariant ? qsTr("Access Code") : qsTr("Client URL"))
                             + rootWindow.languageChangeProperty
            Component.onCompleted: text = rootWindow.ucaasVariant ? confRoomHelper.accessCode : confRoomHelper.configUrl
            onTextChanged: {
                if (rootWindow.ucaasVariant)
                    confRoomHelper.accessCode = text
                else
                    confRoomHelper.configUrl = text
            }
            onAccepted: view.signIn()
        }
        QC1.TextField {
            objectName: "crSetupUsernameField"
            width: parent.width
            height: view.fieldHeight
            enabled: !rootWindow.signingIn
            maximumLength: 1024
            font.pixelSize: view.fontSize
            placeholderText: qsTr("Username") + rootWindow.languageChangeProperty
            Component.onCompleted: text = confRoomHelper.username
            onTextChanged: confRoomHelper.username = text
            onAccepted: view.signIn()
        }
        QC1.TextField {
            objectName: "crSetupPasswordField"
            width: parent.width
            height: view.fieldHeight
            enabled: !rootWindow.signingIn
            maximumLength: 1024
            echoMode: TextInput.Password
            font.pixelSize: view.fontSize
            placeholderText: qsTr("Password") + rootWindow.languageChangeProperty
            onTextChanged: confRoomHelper.password = text
            onAccepted: view.signIn()
        }
        CRTextButton {
            objectName: "crSetupSignInButton"
            enabled: !rootWindow.signingIn
            text: (rootWindow.signingIn ? qsTr("Signing In") + "..." : qsTr("Sign In")) + rootWindow.languageChangeProperty
            onClicked: view.signIn()
        }
        TextLabel {
            objectName: "crSetupLoginError"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomHighlightText")
            font.pixelSize: view.fontSize
            text: rootWindow.loginErrorMessage
        }
    }
    TextLabel {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        color: view.textColor
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupVersionTextFontSize)
        text: qsTr("Version %1").arg(rootWindow.versionNumber) + rootWindow.languageChangeProperty
    }
}
