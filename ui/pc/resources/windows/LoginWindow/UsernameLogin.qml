import QtQuick 2.15
import QtQuick.Controls 2.15 as QC2
import QtQuick.Templates 2.15 as T
import Quorvel 2.0

// The sign-in form of the user name: before the server is known its address, region, access
// code or enterprise e-mail; then the user name, the password and the forgotten-password link.
// Every field writes to the login handler as it changes and follows the handler's value.
Item {
    id: form

    property var handler: null
    property bool isUCaaS: false
    property bool showAccessCodeField: false
    property bool showPwHelpLink: false
    readonly property int loginState: handler ? handler.loginState : 0
    // The user name form is shown ahead while the service's data is read (see LoginWindow.qml).
    readonly property bool userFormAhead: !!handler && handler.userFormAhead
    readonly property bool initializing: loginState === LoginHandler.Initializing && !userFormAhead
        && !(!!handler && handler.signInQueued)
    readonly property bool signedOut: loginState === LoginHandler.SignedOut || userFormAhead
    readonly property var regions: handler ? handler.regions : []
    readonly property bool showRegions: initializing && regions.length > 0 && !isUCaaS
    readonly property bool showServerField: initializing && !!handler && !handler.hasDefaultDmUrl() && !isUCaaS
        && regions.length === 0
    readonly property bool showEmailField: initializing && !!handler && handler.useCustomerSSOContext
    readonly property string password: passwordField.text

    signal showTooltip(string text)
    signal hideTooltip()
    signal forgotPasswordClicked()

    // Where editing the server starts: the region box when regions are offered.
    function focusServer() {
        if (showRegions)
            regionsBox.forceActiveFocus()
        else if (showServerField)
            serverField.focusInput()
    }

    function focusAccessCode() {
        accessCodeField.focusInput()
    }

    function focusFirstField() {
        if (signedOut) {
            // The remembered user is the handler's before the box shows it (its list of names may
            // still be filling in): with a name the password is what is left to type.
            var name = handler && handler.username !== "" ? handler.username : usernameBox.editText
            if (name === "")
                usernameBox.contentItem.forceActiveFocus()
            else
                passwordField.focusInput()
        } else if (showAccessCodeField) {
            focusAccessCode()
        } else if (showEmailField) {
            emailField.focusInput()
        } else {
            focusServer()
        }
    }

    function clearUsername() {
        if (handler)
            handler.username = ""
    }

    enabled: AppInfo.networkAvailable
    implicitHeight: 80
    onHandlerChanged: usernameBox.editText = handler ? handler.username : ""

    Column {
        id: initializingFields
        objectName: "initializingFields"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 6
        visible: form.initializing

        RegionsComboBox {
            id: regionsBox
            objectName: "regionsBox"
            width: parent.width
            visible: form.showRegions
            handler: form.handler
        }

        LoginWindowTextField {
            id: serverField
            objectName: "serverField"
            width: parent.width
            visible: form.showServerField
            label: qsTr("Server Address") + rootWindow.languageChangeProperty
            placeholderText: qsTr("Enter login URL to access client") + rootWindow.languageChangeProperty
            text: form.handler ? form.handler.qviAddress : ""
            onTextChanged: {
                if (form.handler && form.handler.qviAddress !== text)
                    form.handler.qviAddress = text
            }
            onTextEdited: form.clearUsername()
        }

        LoginWindowTextField {
            id: accessCodeField
            objectName: "accessCodeField"
            width: parent.width
            visible: form.showAccessCodeField
            label: qsTr("Access Code") + rootWindow.languageChangeProperty
            text: form.handler ? form.handler.accessCode : ""
            onTextChanged: {
                if (form.handler && form.handler.accessCode !== text)
                    form.handler.accessCode = text
            }
            onTextEdited: form.clearUsername()
        }

        LoginWindowTextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            visible: form.showEmailField
            label: qsTr("Enterprise Email") + rootWindow.languageChangeProperty
            text: form.handler ? form.handler.customerSSOContext : ""
            onTextChanged: {
                if (form.handler && form.handler.customerSSOContext !== text)
                    form.handler.customerSSOContext = text
            }
        }
    }

    Item {
        id: credentials
        objectName: "credentials"
        anchors.fill: parent
        visible: form.signedOut

        QC2.ComboBox {
            id: usernameBox
            objectName: "usernameBox"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 30
            editable: true
            model: form.handler ? form.handler.usernames : []
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeNormal
            Accessible.name: qsTr("Username") + rootWindow.languageChangeProperty

            onEditTextChanged: {
                if (form.handler && form.handler.username !== editText)
                    form.handler.username = editText
            }

            contentItem: T.TextField {
                objectName: "usernameInput"
                leftPadding: 0
                rightPadding: usernameBox.indicator.width + 4
                text: usernameBox.editText
                placeholderText: qsTr("Username") + rootWindow.languageChangeProperty
                Accessible.name: placeholderText
                placeholderTextColor: newKeloStyle.getColor("DimmedText")
                font: usernameBox.font
                color: newKeloStyle.getColor("LoginText")
                selectionColor: newKeloStyle.getColor("HighlightBackground")
                selectedTextColor: newKeloStyle.getColor("HighlightText")
                verticalAlignment: Text.AlignVCenter
                selectByMouse: true
                enabled: usernameBox.editable
                autoScroll: usernameBox.editable
                readOnly: usernameBox.down
                renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering

                // The templates draw no placeholder of their own.
                Text {
                    anchors.fill: parent
                    rightPadding: parent.rightPadding
                    visible: parent.length === 0 && parent.preeditText === ""
                    textFormat: Text.PlainText
                    text: parent.placeholderText
                    font: parent.font
                    color: parent.placeholderTextColor
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    renderType: parent.renderType
                }
            }

            indicator: Image {
                x: usernameBox.width - width - 4
                y: (usernameBox.height - height) / 2
                visible: usernameBox.count > 0
                readonly property string arrow: brandedImgs.pathPrefix() + "ar6.png"
                source: qmlHelper.checkResource(arrow) ? arrow : ""
            }

            background: Item {
                implicitWidth: 120
                implicitHeight: 30

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    readonly property bool focused: usernameBox.activeFocus
                        || (!!usernameBox.contentItem && usernameBox.contentItem.activeFocus)
                    height: focused ? 2 : 1
                    color: newKeloStyle.getColor(focused ? "FocusRing" : "OutlineInputField")
                }
            }

            delegate: QC2.ItemDelegate {
                width: usernameBox.width
                height: 30
                highlighted: usernameBox.highlightedIndex === index
                leftPadding: 8

                contentItem: Text {
                    text: modelData
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeNormal
                    color: newKeloStyle.getColor("DropdownText")
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                }

                background: Rectangle {
                    color: newKeloStyle.getColor(parent.highlighted ? "CellSelectedBackground" : "DropdownBackground")
                }
            }

            popup: QC2.Popup {
                y: usernameBox.height
                width: usernameBox.width
                implicitHeight: Math.min(contentItem.implicitHeight + 2, 152)
                padding: 1

                contentItem: ListView {
                    clip: true
                    implicitHeight: contentHeight
                    model: usernameBox.popup.visible ? usernameBox.delegateModel : null
                    currentIndex: usernameBox.highlightedIndex
                    boundsBehavior: Flickable.StopAtBounds
                }

                background: Rectangle {
                    color: newKeloStyle.getColor("DropdownBackground")
                    border.width: 1
                    border.color: newKeloStyle.getColor("OutlineInputField")
                }
            }

            Connections {
                target: form.handler
                function onUsernameChanged() {
                    if (usernameBox.editText !== form.handler.username)
                        usernameBox.editText = form.handler.username
                }
            }
        }

        LoginWindowTextField {
            id: passwordField
            objectName: "passwordField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: usernameBox.bottom
            anchors.topMargin: 20
            enabled: usernameBox.editText !== ""
            echoMode: TextInput.Password
            placeholderText: qsTr("Password") + rootWindow.languageChangeProperty
            text: form.handler ? form.handler.password : ""
            onTextChanged: {
                if (form.handler && form.handler.password !== text)
                    form.handler.password = text
            }
        }

        Text {
            id: forgotPasswordLink
            objectName: "forgotPasswordLink"
            anchors.right: parent.right
            anchors.top: passwordField.bottom
            anchors.topMargin: 2
            visible: form.showPwHelpLink && form.signedOut
            textFormat: Text.PlainText
            text: qsTr("Forgot Password?") + rootWindow.languageChangeProperty
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeSmall
            font.underline: true
            color: newKeloStyle.getColor(linkArea.containsMouse ? "LoginBottomTextSelected" : "LoginBottomText")
            renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: text
            Keys.onReturnPressed: form.forgotPasswordClicked()
            Keys.onSpacePressed: form.forgotPasswordClicked()

            MouseArea {
                id: linkArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: form.forgotPasswordClicked()
            }
        }
    }
}
