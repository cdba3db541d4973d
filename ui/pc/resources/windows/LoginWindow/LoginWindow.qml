import QtQuick 2.3
import QtQuick.Templates 2.15 as T
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Utils 2.0

// The sign-in window's scene. The login handler's state decides what the form shows: the server
// address or access code (Initializing), the user name and password, an identity provider's
// notice or the smart card's certificates (SignedOut), and a progress line while the handler
// works. The settings pages may replace the form while signed out.
QControls.Window {
    id: loginRoot
    objectName: "loginRoot"

    // The context properties of the sign-in window.
    readonly property var handler: loginHandler
    readonly property var menuStore: menuBarHandler
    readonly property var idpList: handler ? handler.idPListModel : null
    readonly property int loginState: handler ? handler.loginState : 0
    readonly property bool settingsVisible: rootWindow.settingsVisible

    // The core library's numbers of the smart card being in and of the user-name login mode.
    readonly property int cardInState: QVSmartCard.QVCARD_IN
    readonly property int userNameLoginMode: IdPListModel.UserNameLogin

    property bool editingServerOrAccessCode: false
    property string prevServerUrl: ""
    property string prevAccessCode: ""
    property bool showMenu: false
    // The settings menu is made when first opened and kept from then on.
    property bool settingsMenuMade: false
    onShowMenuChanged: settingsMenuMade = settingsMenuMade || showMenu
    property bool openingIdPUrl: false
    // The sign-in forms are made the first time they are shown, the first frame included (the user
    // name field is what the window opens on); the login mode box waits for the first frame. Both
    // are kept from then on.
    readonly property bool formsWanted: signedOut || initializing
    readonly property bool loginModeBoxWanted: showLoginModeBox && rootWindow.drawn
    property bool formsMade: false
    property bool loginModeBoxMade: false
    onFormsWantedChanged: formsMade = formsMade || formsWanted
    onLoginModeBoxWantedChanged: loginModeBoxMade = loginModeBoxMade || loginModeBoxWanted
    Component.onCompleted: {
        formsMade = formsWanted
        loginModeBoxMade = loginModeBoxWanted
    }

    readonly property bool isUCaaS: AppInfo.isUCaaSVariant
    // While the service's data is read the user name and password form is shown ahead; a sign-in
    // asked for meanwhile waits in the handler (signInQueued) and shows as signing in.
    readonly property bool userFormAhead: !!handler && handler.userFormAhead
    readonly property bool signInQueued: !!handler && handler.signInQueued
    readonly property bool initializing: loginState === LoginHandler.Initializing && !userFormAhead && !signInQueued
    readonly property bool signedOut: loginState === LoginHandler.SignedOut || userFormAhead
    readonly property bool showAccessCodeField: isUCaaS && initializing
    readonly property bool showEditServer: signedOut && !userFormAhead && !!handler && !handler.usePIVLogin
        && (!handler.hasDefaultDmUrl() || handler.useCustomerSSOContext) && !settingsVisible
    readonly property bool showEditServerMenuItem: showEditServer && !isUCaaS
    readonly property bool pivEnabled: !!handler && handler.usePIVLogin
    readonly property bool ssoOnlyLogin: !!idpList && idpList.selectedLoginMode !== userNameLoginMode
    readonly property bool cardIn: !!handler && handler.smartCardState === cardInState
    readonly property bool hasCertificates: !!handler && !!handler.certificateDataModel
        && handler.certificateDataModel.count > 0
    readonly property bool usernameLoginLoaded: pivEnabled ? !cardIn : !(ssoOnlyLogin && signedOut)
    readonly property bool passwordTyped: !!handler && handler.password !== ""
    readonly property bool customerSSOContextValid: !!handler
        && /@(?=.+\..+)|^[^@]+$/.test(handler.customerSSOContext)
    // The work the form is shown ahead of shows no progress line.
    readonly property bool busy: (loginState === LoginHandler.SigningIn || loginState === LoginHandler.DetectingProxy
        || loginState === LoginHandler.SigningOut || loginState === LoginHandler.FetchingPreLoginInfo
        || loginState === LoginHandler.FetchingIntraLoginInfo) && !userFormAhead || signInQueued
    readonly property bool showLoginModeBox: signedOut && !!idpList && idpList.count > 1 && !pivEnabled
    readonly property bool mainButtonEnabled: {
        if (!AppInfo.networkAvailable || !handler)
            return false
        if (pivEnabled && !usernameLoginLoaded)
            return cardIn && hasCertificates
        if (initializing) {
            if (showAccessCodeField)
                return handler.accessCode !== ""
            return handler.qviAddress !== "" && (!handler.useCustomerSSOContext || customerSSOContextValid)
        }
        if (ssoOnlyLogin)
            return true
        if (signedOut)
            return passwordTyped
        return true
    }

    function translatedName(loginMode) {
        return rootWindow.getTranslatedNameFor(loginMode)
    }

    function startDiscovery() {
        if (!handler)
            return
        if (isUCaaS)
            handler.startVelkDiscovery()
        else
            handler.startFetchingIdPs()
    }

    // Signs in with the user name and password, or opens the chosen identity provider's page.
    function signin() {
        if (!handler || !idpList)
            return
        if (!ssoOnlyLogin) {
            idpList.setSelectedUrl("")
            if (usernameLoginLoaded && signInTypeLoader.item)
                handler.password = signInTypeLoader.item.password
            handler.beginSignin()
        } else {
            idpList.openSelectedUrl()
        }
    }

    function mainButtonAction() {
        if (!handler)
            return
        if (initializing) {
            startDiscovery()
            editingServerOrAccessCode = false
        } else if (signedOut) {
            signin()
        } else if (loginState === LoginHandler.FetchingPreLoginInfo
                   || loginState === LoginHandler.FetchingIntraLoginInfo) {
            handler.cancelPreLoginDiscovery()
        } else {
            handler.signout()
        }
    }

    function editServer() {
        if (!handler)
            return
        openingIdPUrl = false
        prevServerUrl = handler.qviAddress
        editingServerOrAccessCode = true
        handler.setLoginState(LoginHandler.Initializing)
        Qt.callLater(focusSignInType, "server")
    }

    function editAccessCode() {
        if (!handler)
            return
        prevAccessCode = handler.accessCode
        editingServerOrAccessCode = true
        handler.setLoginState(LoginHandler.Initializing)
        Qt.callLater(focusSignInType, "accessCode")
    }

    function cancelEditing() {
        if (!handler)
            return
        if (isUCaaS)
            handler.accessCode = prevAccessCode
        else
            handler.qviAddress = prevServerUrl
        editingServerOrAccessCode = false
        handler.setLoginState(LoginHandler.SignedOut)
    }

    function focusSignInType(what) {
        var item = signInTypeLoader.item
        if (!item)
            return
        if (what === "server" && item.focusServer)
            item.focusServer()
        else if (what === "accessCode" && item.focusAccessCode)
            item.focusAccessCode()
        else if (what === "first" && item.focusFirstField)
            item.focusFirstField()
    }

    function openSettingsMenu(open) {
        showMenu = open
        if (open && settingsMenuLoader.item)
            settingsMenuLoader.item.forceActiveFocus()
    }

    menuModel: menuStore ? menuStore.menuModel : null
    windowContext: menuStore ? menuStore.windowContext : -1
    // The menus' titles are in the first frame, their entries follow it.
    menuEntriesHeld: !rootWindow.drawn
    width: 285
    height: 445
    focus: true

    onMenubarHeightChanged: rootWindow.minimumHeight = 425 + menubarHeight

    ToolTip {
        id: toolTip
    }

    // Votes of the form on the sign-in entries of the menu bar.
    readonly property var signInVoter: menuStore ? menuStore.getVoterObject(MenuBarActionId.ESignIn, loginRoot) : null
    readonly property var editServerVoter: menuStore
        ? menuStore.getVoterObject(MenuBarActionId.EEditServerAddress, loginRoot) : null
    readonly property var cancelSignInVoter: menuStore
        ? menuStore.getVoterObject(MenuBarActionId.ECancelSignIn, loginRoot) : null

    Binding {
        target: loginRoot.signInVoter
        property: "visible"
        value: loginRoot.signedOut
        when: !!loginRoot.signInVoter
    }
    Binding {
        target: loginRoot.signInVoter
        property: "enabled"
        value: mainButton.enabled && !loginRoot.settingsVisible
        when: !!loginRoot.signInVoter
    }
    Binding {
        target: loginRoot.editServerVoter
        property: "visible"
        value: loginRoot.showEditServerMenuItem
        when: !!loginRoot.editServerVoter
    }
    Binding {
        target: loginRoot.cancelSignInVoter
        property: "visible"
        value: loginRoot.loginState === LoginHandler.DetectingProxy || loginRoot.loginState === LoginHandler.SigningIn
            || loginRoot.signInQueued
        when: !!loginRoot.cancelSignInVoter
    }
    Connections {
        target: loginRoot.menuStore ? loginRoot.menuStore.getMenuItem(MenuBarActionId.EEditServerAddress) : null
        function onTriggered() { loginRoot.editServer() }
    }

    Connections {
        target: loginRoot.idpList
        function onOpeningSelectedUrl() { loginRoot.openingIdPUrl = true }
        function onSelectionChanged() { loginRoot.openingIdPUrl = false }
    }
    Connections {
        target: loginRoot.handler
        function onSignin() { loginRoot.openingIdPUrl = false }
        function onLoginStateChanged() {
            if (loginRoot.loginState !== LoginHandler.Initializing)
                loginRoot.editingServerOrAccessCode = false
            // The form is ready for typing: the first field to fill takes the keyboard.
            if (loginRoot.signedOut || (loginRoot.initializing && !loginRoot.editingServerOrAccessCode))
                Qt.callLater(loginRoot.focusSignInType, "first")
        }
    }
    Connections {
        target: rootWindow
        function onEditAccessCode() {
            if (loginRoot.signedOut && !loginRoot.settingsVisible)
                loginRoot.editAccessCode()
        }
        function onActiveChanged() {
            if (!rootWindow.active && loginRoot.showMenu)
                menuCloseTimer.restart()
        }
    }

    Item {
        id: scene
        objectName: "scene"
        anchors.fill: parent
        focus: true

        Keys.onReturnPressed: scene.onReturn(event)
        Keys.onEnterPressed: scene.onReturn(event)
        Keys.onUpPressed: {
            if (loginRoot.pivEnabled && signInTypeLoader.item && signInTypeLoader.item.moveUp)
                signInTypeLoader.item.moveUp()
            else
                event.accepted = false
        }
        Keys.onDownPressed: {
            if (loginRoot.pivEnabled && signInTypeLoader.item && signInTypeLoader.item.moveDown)
                signInTypeLoader.item.moveDown()
            else
                event.accepted = false
        }

        function onReturn(event) {
            if (!mainButton.enabled || loginRoot.settingsVisible) {
                event.accepted = false
                return
            }
            if (loginRoot.signedOut)
                loginRoot.signin()
            else if (loginRoot.initializing)
                loginRoot.startDiscovery()
            else
                event.accepted = false
        }

        Rectangle {
            anchors.fill: parent
            color: newKeloStyle.getColor("LoginBackground")
        }

        Image {
            id: logo
            objectName: "logo"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: implicitWidth > 0 ? Math.round(width * implicitHeight / implicitWidth) : 110
            fillMode: Image.PreserveAspectFit
            cache: false
            source: newKeloStyle.logoSource

            Connections {
                target: newKeloStyle
                function onLogoSourceChanged() {
                    logo.source = ""
                    logo.source = Qt.binding(function() { return newKeloStyle.logoSource })
                }
            }
        }

        // The form's rows stack by anchors; a hidden row has no height.
        Item {
            id: form
            objectName: "form"
            anchors.top: logo.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomLogo.top
            enabled: !loginRoot.settingsVisible
            visible: !loginRoot.settingsVisible

            Item {
                id: loginModeArea
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? loginModeLabel.implicitHeight + 4 + loginModeLoader.height + 10 : 0
                visible: loginRoot.showLoginModeBox

                Column {
                    id: loginModeColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 4

                    Text {
                        id: loginModeLabel
                        objectName: "loginModeLabel"
                        textFormat: Text.PlainText
                        text: qsTr("I want to sign in with...") + rootWindow.languageChangeProperty
                        font.family: newKeloStyle.fontFamily
                        font.pixelSize: newKeloStyle.fontSizeSmall
                        font.weight: Font.Medium
                        color: newKeloStyle.getColor("LoginText")
                        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                    }

                    // Made when first shown, from its own document, so that neither the combo
                    // box nor the controls module under it is loaded for the first frame.
                    Loader {
                        id: loginModeLoader
                        width: parent.width
                        active: loginRoot.loginModeBoxMade
                        source: "LoginModeComboBox.qml"
                        onLoaded: {
                            item.objectName = "loginModeBox"
                            item.idpList = Qt.binding(function() { return loginRoot.idpList })
                            item.loginModeChosen.connect(function(index) {
                                loginRoot.openingIdPUrl = false
                                if (loginRoot.handler)
                                    loginRoot.handler.handleLoginModeSelection(index)
                            })
                        }
                    }
                }
            }

            Item {
                id: signInTypeArea
                anchors.top: loginModeArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? signInTypeLoader.height + 6 : 0
                visible: loginRoot.signedOut || loginRoot.initializing

                Loader {
                    id: signInTypeLoader
                    objectName: "signInTypeLoader"
                    readonly property bool pivLoginSize: loginRoot.pivEnabled && loginRoot.cardIn
                    // Each form comes from its own document, so a window that opens busy draws
                    // its first frame without the forms and the controls module they use.
                    active: loginRoot.formsMade
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    height: pivLoginSize && loginRoot.hasCertificates ? 275 : 80
                    source: loginRoot.pivEnabled ? (loginRoot.cardIn ? "SmartCardLogin.qml" : "UsernameLogin.qml")
                          : (!loginRoot.ssoOnlyLogin ? "UsernameLogin.qml"
                             : (loginRoot.signedOut ? "SSOOnlyLogin.qml" : "UsernameLogin.qml"))

                    onPivLoginSizeChanged: rootWindow.resizeLoginWindow(pivLoginSize)
                    // The forms take the handler once they are complete, so that what a form
                    // sets up while it is made (an empty user name) never reaches the handler.
                    onLoaded: {
                        if ("showPwHelpLink" in item) {
                            item.isUCaaS = Qt.binding(function() { return loginRoot.isUCaaS })
                            item.showAccessCodeField = Qt.binding(function() { return loginRoot.showAccessCodeField })
                            item.showPwHelpLink = Qt.binding(function() { return rootWindow.showPwHelpLink })
                        }
                        if ("providerName" in item) {
                            item.providerName = Qt.binding(function() {
                                return loginRoot.translatedName(loginRoot.idpList
                                                                ? loginRoot.idpList.selectedLoginMode : 0)
                            })
                        }
                        if ("handler" in item)
                            item.handler = Qt.binding(function() { return loginRoot.handler })
                        Qt.callLater(loginRoot.focusSignInType, "first")
                    }

                    Connections {
                        target: signInTypeLoader.item
                        ignoreUnknownSignals: true
                        function onShowTooltip(text) { toolTip.showToolTip(text) }
                        function onHideTooltip() { toolTip.hideToolTip() }
                        function onForgotPasswordClicked() { rootWindow.showPwHelp() }
                        function onSignInRequested() {
                            if (mainButton.enabled)
                                loginRoot.signin()
                        }
                    }
                }
            }

            Item {
                id: mainButtonArea
                anchors.top: signInTypeArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? mainButton.height + mainButtonTopMargin : 0
                visible: loginRoot.signedOut || loginRoot.initializing
                         || loginRoot.loginState === LoginHandler.FetchingIntraLoginInfo
                         || loginRoot.loginState === LoginHandler.SigningIn
                readonly property int mainButtonTopMargin: loginRoot.initializing
                    || (loginRoot.signedOut && !!loginRoot.handler && !loginRoot.handler.authServiceAvailable) ? 35 : 18

                LoginButton {
                    id: mainButton
                    objectName: "mainButton"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    height: 32
                    enabled: loginRoot.mainButtonEnabled
                    fillColor: newKeloStyle.getColor(loginRoot.openingIdPUrl ? "Separators" : "PrimaryButton")
                    text: (loginRoot.initializing
                           ? (loginRoot.editingServerOrAccessCode ? qsTr("Save") : qsTr("Continue"))
                           : (loginRoot.signedOut ? qsTr("Sign In") : qsTr("Cancel")))
                          + rootWindow.languageChangeProperty
                    onClicked: loginRoot.mainButtonAction()
                }
            }

            Item {
                id: cancelEditArea
                anchors.top: mainButtonArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? cancelEditButton.height + 10 : 0
                visible: loginRoot.editingServerOrAccessCode && loginRoot.initializing

                LoginButton {
                    id: cancelEditButton
                    objectName: "cancelEditButton"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    height: 32
                    outlined: true
                    text: qsTr("Cancel") + rootWindow.languageChangeProperty
                    onClicked: loginRoot.cancelEditing()
                }
            }

            Item {
                id: checkBoxesArea
                anchors.top: cancelEditArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? 2 * rememberPasswordBox.implicitHeight + checkBoxes.spacing + 14 : 0
                visible: loginRoot.signedOut && loginRoot.usernameLoginLoaded && !loginRoot.ssoOnlyLogin

                Column {
                    id: checkBoxes
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    QControls.Checkbox {
                        id: rememberPasswordBox
                        objectName: "rememberPasswordBox"
                        enabled: loginRoot.passwordTyped && !!loginRoot.handler
                                 && (loginRoot.handler.hasDefaultDmUrl() || loginRoot.handler.qviAddress !== "")
                        opacity: enabled ? 1 : 0.5
                        checked: !!loginRoot.handler && loginRoot.handler.rememberPassword
                        text: qsTr("Remember password") + rootWindow.languageChangeProperty
                        textColor: newKeloStyle.getColor("LoginText")
                        onClicked: {
                            if (loginRoot.handler)
                                loginRoot.handler.rememberPassword = checked
                            checked = Qt.binding(function() {
                                return !!loginRoot.handler && loginRoot.handler.rememberPassword
                            })
                        }
                    }

                    QControls.Checkbox {
                        id: autoLoginBox
                        objectName: "autoLoginBox"
                        enabled: rememberPasswordBox.enabled && rememberPasswordBox.checked
                        opacity: enabled ? 1 : 0.5
                        checked: !!loginRoot.handler && loginRoot.handler.autoLogin
                        text: qsTr("Sign in automatically") + rootWindow.languageChangeProperty
                        textColor: newKeloStyle.getColor("LoginText")
                        onClicked: {
                            if (loginRoot.handler)
                                loginRoot.handler.autoLogin = checked
                            checked = Qt.binding(function() { return !!loginRoot.handler && loginRoot.handler.autoLogin })
                        }
                    }
                }
            }

            Item {
                id: pivHintArea
                anchors.top: checkBoxesArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? pivHint.implicitHeight + 14 : 0
                visible: loginRoot.signedOut && loginRoot.pivEnabled && !loginRoot.cardIn

                Text {
                    id: pivHint
                    objectName: "pivHint"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: qsTr("Or Insert your PIV Card to sign in.") + rootWindow.languageChangeProperty
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeContent
                    font.weight: Font.ExtraBold
                    color: newKeloStyle.getColor("LoginText")
                    renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                }
            }

            Item {
                id: progressArea
                anchors.top: pivHintArea.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? loadingImage.height + progress.spacing + progressText.implicitHeight + 40 : 0
                visible: loginRoot.busy

                Column {
                    id: progress
                    objectName: "progress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    spacing: 10

                    AnimatedImage {
                        id: loadingImage
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 20
                        height: 6
                        source: "qrc:/loading_icon.gif"
                        playing: loginRoot.busy
                    }

                    Text {
                        id: progressText
                        objectName: "progressText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: (loginRoot.signInQueued ? qsTr("Signing In...")
                       : loginRoot.loginState === LoginHandler.DetectingProxy ? qsTr("Fetching Proxy Settings...")
                               : loginRoot.loginState === LoginHandler.SigningOut ? qsTr("Signing Out...")
                               : loginRoot.loginState === LoginHandler.FetchingPreLoginInfo ? qsTr("Loading...")
                               : qsTr("Signing In...")) + rootWindow.languageChangeProperty
                        font.family: newKeloStyle.fontFamily
                        font.pixelSize: newKeloStyle.fontSizeContent
                        color: newKeloStyle.getColor("LoginText")
                        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                    }
                }
            }
        }

        // The settings pages exist while they are shown: showing them activates a page.
        Loader {
            id: settingsLoader
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomLogo.top
            active: loginRoot.settingsVisible
            visible: active
            source: "SettingsPages.qml"
        }

        Connections {
            target: rootWindow
            function onNcAreaClicked() {
                if (settingsLoader.item)
                    settingsLoader.item.closePageSelector()
            }
        }

        Image {
            id: bottomLogo
            objectName: "bottomLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 8
            source: "qrc:/windows/LoginWindow/bottom_logo.png"
        }

        Item {
            id: bottomBar
            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: networkNotice.top
            height: 34

            Text {
                objectName: "version"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: AppInfo.version
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
                color: newKeloStyle.getColor("LoginBottomText")
                renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
            }

            QControls.Button {
                id: settingsButton
                objectName: "settingsButton"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                image_base: brandedImgs.pathPrefix() + "windows/LoginWindow/settings"
                Accessible.name: qsTr("Settings") + rootWindow.languageChangeProperty
                onClicked: {
                    menuCloseTimer.stop()
                    loginRoot.openSettingsMenu(!loginRoot.showMenu)
                }
                onContainsMouseChanged: {
                    if (containsMouse)
                        toolTip.showToolTip(qsTr("Settings") + rootWindow.languageChangeProperty)
                    else
                        toolTip.hideToolTip()
                }
            }
        }

        NetworkUnavailableNotification {
            id: networkNotice
            objectName: "networkNotice"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: visible ? 28 : 0
        }

        // A press anywhere outside the open settings menu closes it.
        MouseArea {
            anchors.fill: parent
            visible: loginRoot.showMenu
            onPressed: {
                mouse.accepted = false
                var menu = settingsMenuLoader.item
                if (!menu || !menu.contains(mapToItem(menu, mouse.x, mouse.y)))
                    menuCloseTimer.restart()
            }
        }

        Loader {
            id: settingsMenuLoader
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: -4
            active: loginRoot.settingsMenuMade
            sourceComponent: SettingsMenu {
                objectName: "settingsMenu"
                pointerX: width - (scene.width - settingsButton.x - settingsButton.width / 2) + 4
                visible: loginRoot.showMenu
                showPreferences: rootWindow.showPreferencesLink && !loginRoot.settingsVisible
                showLogin: loginRoot.settingsVisible
                showEditLoginInfo: loginRoot.showEditServerMenuItem
                showHelp: rootWindow.showHelpLink
                onCloseRequested: loginRoot.showMenu = false
                onPreferencesChosen: rootWindow.triggerPreferencesAction()
                onLoginChosen: {
                    rootWindow.hideSettings()
                    Qt.callLater(loginRoot.focusSignInType, "first")
                }
                onEditLoginInfoChosen: loginRoot.editServer()
                onHelpChosen: rootWindow.showHelpClicked()
            }
        }

        Timer {
            id: menuCloseTimer
            interval: 200
            onTriggered: loginRoot.showMenu = false
        }
    }

    // The form's buttons: filled in a colour, or outlined on a transparent ground.
    // A button template, so the accessibility bridge knows it as a button (a plain template
    // control takes the role of a filler once the bridge is on, whatever its document says).
    component LoginButton: T.AbstractButton {
        id: button

        property color fillColor: newKeloStyle.getColor("PrimaryButton")
        property bool outlined: false
        readonly property bool keyboardFocus: activeFocus && (focusReason === Qt.TabFocusReason
            || focusReason === Qt.BacktabFocusReason)

        activeFocusOnTab: true
        opacity: enabled ? 1.0 : 0.5
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.ignored: !visible
        Accessible.onPressAction: button.clicked()
        Keys.onSpacePressed: clicked()

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: button.outlined ? "transparent" : button.fillColor
            border.width: button.outlined ? 1 : 0
            border.color: newKeloStyle.getColor("PrimaryButton")
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: newKeloStyle.getColor("HoverBackground")
            opacity: 0.1
            visible: buttonArea.containsMouse && button.enabled
        }

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: button.text
            color: newKeloStyle.getColor(button.outlined ? "PrimaryButton" : "PrimaryButtonReverse")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
            font.weight: Font.Medium
            renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
        }

        Rectangle {
            anchors.fill: parent
            visible: button.keyboardFocus
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: newKeloStyle.getColor("FocusRing")
        }

        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (button.enabled)
                    button.clicked()
            }
        }
    }
}
