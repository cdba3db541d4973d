import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0

// The meeting guest's sign-in window: the reason the last meeting ended, the joining progress,
// and the name form a meeting may ask for. The meeting object is rootWindow.lmSession.
QControls.Window {
    id: lmLoginRoot
    objectName: "liveMeetingLoginRoot"
    width: 492
    height: 380

    readonly property var menuStore: menuBarHandler
    readonly property var meeting: rootWindow.lmSession
    readonly property int closeCode: rootWindow.closeCode
    readonly property string storedGuestName: rootWindow.guestName
    readonly property bool meetingNotStarted: !!meeting && meeting.errorCode === LiveMeetingSession.NotStarted
    property bool guestFormVisible: false

    menuModel: menuStore ? menuStore.menuModel : null
    windowContext: menuStore ? menuStore.windowContext : -1

    function errorText() {
        var lc = rootWindow.languageChangeProperty
        switch (closeCode) {
        case LiveMeeting.Dismissed:
            return qsTr("The owner has dismissed you from the meeting.") + lc
        case LiveMeeting.Closed:
            return qsTr("The meeting was closed by the owner.") + lc
        case LiveMeeting.TimeLimitReached:
            return qsTr("Meeting ended. The meeting time limit was reached.") + lc
        case LiveMeeting.NotFound:
            return qsTr("Meeting cannot be found. Contact meeting organizer.") + lc
        case LiveMeeting.NotStarted:
            return qsTr("Meeting has not yet started.") + lc
        case LiveMeeting.NetworkLost:
            return qsTr("Cannot join meeting. Network connection problem.") + lc
        }
        if (meetingNotStarted)
            return qsTr("Meeting has not yet started.") + lc
        return ""
    }

    function submitGuestName() {
        if (!joinButton.enabled)
            return
        rootWindow.guestName = nameField.text
        guestFormVisible = false
    }

    ControlStyles { id: controlStyles }

    Connections {
        target: rootWindow
        ignoreUnknownSignals: true
        function onAskForGuestName() { lmLoginRoot.guestFormVisible = true }
        function onLiveMeetingSessionChanged() { lmLoginRoot.guestFormVisible = false }
    }

    Rectangle {
        anchors.fill: parent
        color: newKeloStyle.getColor("ContentBackground")
    }

    Item {
        id: contentColumn
        width: 256
        height: 200
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 36

        Rectangle {
            id: errorFrame
            objectName: "errorFrame"
            visible: errorLabel.text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            height: visible ? errorLabel.height + 13 : 0
            width: Math.max(340, errorLabel.width + 20)
            radius: 5
            color: "transparent"
            border.width: 1
            border.color: newKeloStyle.getColor("SymbolicRed")

            Text {
                id: errorLabel
                objectName: "errorText"
                anchors.centerIn: parent
                text: lmLoginRoot.errorText()
                textFormat: Text.PlainText
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
                font.weight: Font.Medium
                color: newKeloStyle.getColor("SymbolicRed")
                wrapMode: Text.Wrap
                maximumLineCount: 2
                width: Math.min(implicitWidth, lmLoginRoot.width - 80)
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Text {
            id: errorDescription
            objectName: "errorDescription"
            anchors.top: errorFrame.bottom
            anchors.topMargin: visible ? 6 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            height: visible ? implicitHeight : 0
            text: lmLoginRoot.meetingNotStarted
                ? qsTr("You will be taken to the meeting when it starts.") + rootWindow.languageChangeProperty : ""
            textFormat: Text.PlainText
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            color: newKeloStyle.getColor("PrimaryContentText")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Image {
            id: logo
            anchors.top: errorDescription.bottom
            anchors.topMargin: errorFrame.visible || errorDescription.visible ? 36 : 0
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/windows/LoginWindow/sovra_login_logo.png"
            height: sourceSize.height / 2
            fillMode: Image.PreserveAspectFit
        }

        Image {
            id: ball
            anchors.top: logo.bottom
            anchors.topMargin: 36
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/windows/LoginWindow/sovra_login_ball.png"
            height: sourceSize.height / 2
            fillMode: Image.PreserveAspectFit
            visible: !lmLoginRoot.guestFormVisible
        }

        Row {
            id: joiningAnimation
            objectName: "joiningAnimation"
            anchors.top: ball.bottom
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            // The name form stands in its place while the guest is asked.
            visible: !errorFrame.visible && !lmLoginRoot.guestFormVisible && !!lmLoginRoot.meeting
                && rootWindow.connectingAnimationVisibility === true
                && (lmLoginRoot.meeting.state === SubSession.Connecting
                    || (!!lmLoginRoot.meeting.ownParticipant && lmLoginRoot.meeting.ownParticipant.name !== ""))

            AnimatedImage {
                source: "qrc:/windows/LoginWindow/sovra_loading_spinner.gif"
                width: 16
                height: 16
                playing: joiningAnimation.visible
            }
            Text {
                text: qsTr("Joining Meeting...") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeNormal
                color: newKeloStyle.getColor("PrimaryButton")
            }
        }

        Column {
            id: guestForm
            objectName: "guestForm"
            anchors.top: logo.bottom
            anchors.topMargin: 16
            width: parent.width
            spacing: 8
            visible: lmLoginRoot.guestFormVisible

            Text {
                width: parent.width
                text: qsTr("Enter your name to join the meeting") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
                color: newKeloStyle.getColor("PrimaryContentText")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "meetingName"
                width: parent.width
                text: !!lmLoginRoot.meeting && lmLoginRoot.meeting.sessionName !== ""
                    ? lmLoginRoot.meeting.sessionName : rootWindow.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeEmphasis
                font.weight: Font.Medium
                color: newKeloStyle.getColor("PrimaryContentText")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            QControls.TextField {
                id: nameField
                objectName: "guestNameField"
                width: parent.width
                height: 32
                placeholderText: qsTr("First Name Last Name") + rootWindow.languageChangeProperty
                text: lmLoginRoot.storedGuestName
                maximumLength: 200
                actionsHandler: rootWindow.textFieldActionsHandler
                focus: lmLoginRoot.guestFormVisible
                style: controlStyles.liveMeetingGuestEditStyle
                Accessible.role: Accessible.EditableText
                Accessible.name: placeholderText
                onAccepted: lmLoginRoot.submitGuestName()
            }
            QControls.TextButton {
                id: joinButton
                objectName: "joinMeetingButton"
                width: parent.width
                height: 32
                text: qsTr("Join Meeting") + rootWindow.languageChangeProperty
                enabled: nameField.text !== ""
                onClicked: lmLoginRoot.submitGuestName()
            }
        }

        Text {
            objectName: "termsText"
            anchors.top: guestForm.bottom
            anchors.topMargin: 42
            anchors.horizontalCenter: parent.horizontalCenter
            width: lmLoginRoot.width - 70
            visible: guestForm.visible
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            color: newKeloStyle.getColor("PrimaryContentText")
            text: "<style>a { color: " + newKeloStyle.getColor("PrimaryButton") + "; }</style>"
                + qsTr("By joining this meeting you agree to the <a href=\"%1\">Terms</a> and <a href=\"%2\">Privacy Policy</a>.")
                    .arg(AppInfo.isLiveMeetingVariant ? AppInfo.termsUrl : "")
                    .arg(qmlHelper.resolvePrivacyPolicyUrl(AppInfo.privacyPolicyUrl))
                + rootWindow.languageChangeProperty
            Accessible.role: Accessible.StaticText
            onLinkActivated: Qt.openUrlExternally(link)
        }
    }
}
