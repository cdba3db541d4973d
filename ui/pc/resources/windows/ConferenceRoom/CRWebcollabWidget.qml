import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0
import Quorvel.Utils 2.0

// The screen someone shares in the session, under the line naming who shares it. In full
// screen the line floats over the screen and fades out with the session controls.
Item {
    id: shareWidget
    objectName: "crWebcollabWidget"

    property var session: null
    property bool fullScreen: false
    property bool labelShown: true
    readonly property var helper: rootWindow.commsSessionUiHelper
    readonly property string presenterJid: session ? ShareHelper.getFloorHolderJid(session, AppInfo.isUCaaSVariant) : ""
    readonly property string presenterName: session
                                            ? ShareHelper.getFloorHolderName(session, helper, AppInfo.isUCaaSVariant) : ""
    readonly property int labelHeight: sizeHelper.getSize(SizeHelper.ParticipantDelegateHeight)

    ViewShareOrsk {
        id: screen
        objectName: "crSharedScreen"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: shareWidget.fullScreen ? parent.top : presenter.bottom
        anchors.bottom: parent.bottom
        backgroundColor: newKeloStyle.getColor("conferenceRoomTransparentBg")
        webcollab: shareWidget.session ? shareWidget.session.webcollab : null
        onWidthChanged: resizeViewShare(width, height)
        onHeightChanged: resizeViewShare(width, height)
    }

    Rectangle {
        id: presenter
        objectName: "crSharePresenter"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: shareWidget.fullScreen ? sizeHelper.getSize(SizeHelper.MediumMargin) : 0
        width: presenterRow.width + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
        height: shareWidget.labelHeight
        radius: shareWidget.fullScreen ? sizeHelper.getSize(SizeHelper.SessionButtonsBackgroundRadius) : 0
        color: shareWidget.fullScreen ? newKeloStyle.getColor("conferenceRoomBlackBackground")
                                      : newKeloStyle.getColor("conferenceRoomTransparentBg")
        opacity: !shareWidget.fullScreen || shareWidget.labelShown ? 0.85 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        Row {
            id: presenterRow
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            spacing: sizeHelper.getSize(SizeHelper.SmallMargin)
            CRAvatar {
                anchors.verticalCenter: parent.verticalCenter
                width: shareWidget.labelHeight * 0.85
                height: width
                visible: shareWidget.presenterJid !== ""
                source: {
                    // Nobody presents: no picture (and no image provider is asked).
                    if (shareWidget.presenterJid === "" || !shareWidget.helper)
                        return ""
                    var wanted = "image://avatars/" + shareWidget.helper.getAvatarIdFromJid(shareWidget.presenterJid) + "/small"
                    return qmlHelper.checkResource(wanted) ? wanted : ""
                }
            }
            TextLabel {
                objectName: "crSharePresenterName"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: newKeloStyle.getColor("conferenceRoomWhiteText")
                font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
                text: qsTr("Viewing: %1").arg(shareWidget.presenterName) + rootWindow.languageChangeProperty
            }
        }
    }
}
