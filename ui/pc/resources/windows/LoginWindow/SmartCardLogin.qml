import QtQuick 2.15
import Quorvel 2.0

// The certificates of the inserted smart card. The current row's certificate is the one the
// login handler signs in with; a double click signs in at once.
Item {
    id: smartCard

    property var handler: null
    readonly property var certificates: handler ? handler.certificateDataModel : null
    readonly property int certificateCount: certificates ? certificates.count : 0
    readonly property bool signedOut: handler ? handler.loginState === LoginHandler.SignedOut : false
    readonly property alias currentIndex: list.currentIndex

    signal showTooltip(string text)
    signal hideTooltip()
    signal signInRequested()

    function purposeText(purpose, role) {
        var text = rootWindow.getTranslatedStringForIntendedPurpose(purpose)
        // A purpose the helper does not know is told by the certificate's role.
        if (text === String(purpose) && role)
            text += " " + role
        return text
    }

    function describe(subject, purpose, role, endOfValidity, serial) {
        return qsTr("Issued to: ") + subject + "\n"
            + qsTr("Intended Purpose: ") + purposeText(purpose, role) + "\n"
            + qsTr("Expiration Date: ") + Qt.formatDate(endOfValidity, Qt.DefaultLocaleShortDate) + "\n"
            + qsTr("Serial Number: ") + serial
    }

    function moveUp() {
        list.decrementCurrentIndex()
    }

    function moveDown() {
        list.incrementCurrentIndex()
    }

    function storeCurrentCertificate() {
        if (!handler || list.currentIndex < 0 || !list.currentItem)
            return
        handler.certificateId = list.currentItem.certificateId
    }

    implicitHeight: 275

    Text {
        id: heading
        objectName: "certificatesHeading"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: smartCard.signedOut
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: (smartCard.certificateCount > 0
               ? qsTr("Available Certificates")
               : qsTr("Could not find active certificates. Try reinserting your card. If problem persists contact your administrator"))
              + rootWindow.languageChangeProperty
        font.family: newKeloStyle.fontFamily
        font.pixelSize: newKeloStyle.fontSizeNormal
        font.weight: Font.Medium
        color: newKeloStyle.getColor(smartCard.certificateCount > 0 ? "LoginText" : "ErrorText")
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    ListView {
        id: list
        objectName: "certificateList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        clip: true
        model: smartCard.certificates
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        currentIndex: smartCard.handler ? smartCard.handler.indexOfLastSelectedCertificate() : -1

        onCurrentIndexChanged: smartCard.storeCurrentCertificate()
        onCountChanged: smartCard.storeCurrentCertificate()

        delegate: Rectangle {
            id: row
            readonly property string certificateId: model.certificateId
            readonly property string description: smartCard.describe(model.subject, model.purpose, model.role,
                model.endOfValidity, model.serial) + rootWindow.languageChangeProperty
            width: list.width
            height: 80
            color: ListView.isCurrentItem ? newKeloStyle.getColor("CellSelectedBackground")
                                          : (rowArea.containsMouse ? newKeloStyle.getColor("DropdownBackground") : "transparent")

            Text {
                anchors.fill: parent
                anchors.margins: 6
                textFormat: Text.PlainText
                text: row.description
                elide: Text.ElideRight
                maximumLineCount: 4
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
                color: newKeloStyle.getColor("LoginText")
                renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: list.currentIndex = index
                onDoubleClicked: {
                    list.currentIndex = index
                    smartCard.signInRequested()
                }
                onContainsMouseChanged: {
                    if (containsMouse)
                        smartCard.showTooltip(row.description)
                    else
                        smartCard.hideTooltip()
                }
            }
        }
    }
}
