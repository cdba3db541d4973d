import QtQuick 2.15
import Quorvel 2.0
import Quorvel.Controls 2.0 as QControls
import Quorvel.Styles 2.0 as QStyles

// One set of credentials: the item's label, its user name and, when editable, its password. The
// pair is written together, when Return is pressed in it or the focus leaves it; a new user name
// starts with an empty password.
FocusScope {
    id: control

    property QtObject modelData: null
    readonly property int settingsTextId: modelData ? modelData.textId : -1
    readonly property bool readOnly: modelData ? modelData.readOnly : true
    readonly property string storedUsername: modelData ? modelData.username : ""
    readonly property string storedPassword: modelData ? modelData.password : ""

    signal controlFocused(int controlY, int controlHeight)

    implicitHeight: column.implicitHeight
    height: implicitHeight
    opacity: enabled ? 1.0 : 0.3
    onActiveFocusChanged: {
        if (!activeFocus)
            commit()
    }

    function commit() {
        if (modelData && !readOnly)
            modelData.commit(username.text, password.text)
    }

    Connections {
        target: control.modelData
        ignoreUnknownSignals: true
        function onActivated() { username.forceActiveFocus(Qt.OtherFocusReason) }
    }

    QStyles.ControlStyles { id: controlStyles }

    Column {
        id: column
        width: parent.width
        spacing: 5

        SettingsLabel {
            width: parent.width
            modelData: control.modelData
        }

        QControls.TextField {
            id: username
            objectName: "credentialsUsernameField"
            width: parent.width
            focus: true
            activeFocusOnTab: true
            readOnly: control.readOnly
            placeholderText: qsTr("Username") + rootWindow.languageChangeProperty
            actionsHandler: rootWindow.textFieldActionsHandler
            style: controlStyles.settingsTextFieldStyle
            text: control.storedUsername
            Accessible.role: control.readOnly ? Accessible.StaticText : Accessible.EditableText
            Accessible.name: placeholderText
            // The old password belongs to the old user name: the field empties, nothing is saved yet.
            onTextChanged: {
                if (text !== control.storedUsername && password.text === control.storedPassword)
                    password.text = ""
            }
            onAccepted: control.commit()
            onActiveFocusChanged: {
                if (activeFocus)
                    control.controlFocused(y, height)
            }
        }

        QControls.TextField {
            id: password
            objectName: "credentialsPasswordField"
            width: parent.width
            visible: !control.readOnly
            enabled: username.text !== ""
            opacity: enabled ? 1.0 : 0.3
            activeFocusOnTab: true
            echoMode: TextInput.Password
            placeholderText: qsTr("Password") + rootWindow.languageChangeProperty
            actionsHandler: rootWindow.textFieldActionsHandler
            style: controlStyles.settingsTextFieldStyle
            text: control.storedPassword
            Accessible.name: placeholderText
            onAccepted: control.commit()
            onActiveFocusChanged: {
                if (activeFocus)
                    control.controlFocused(y, height)
            }
        }
    }
}
