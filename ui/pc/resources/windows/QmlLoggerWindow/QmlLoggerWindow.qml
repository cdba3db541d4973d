import QtQuick 2.5
import QtQuick.Controls 1.3
import Quorvel 2.0
import Quorvel.Styles 2.0

// The QML warnings that arrive while the window is open.
Item {
    id: loggerRoot
    objectName: "qmlLoggerRoot"
    width: 600
    height: 800

    ControlStyles { id: controlStyles }

    TextArea {
        id: logText
        objectName: "logText"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: alwaysShow.top
        anchors.margins: 12
        readOnly: true
        style: controlStyles.textAreaStyle
    }

    Connections {
        target: Logger
        function onQmlWarningMessageAdded(message) { logText.insert(logText.length, message + "\n\n") }
    }

    CheckBox {
        id: alwaysShow
        objectName: "alwaysShowOnStartup"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        text: qsTr("Always show on startup")
        checked: rootWindow.alwaysShowOnStartup
        onClicked: rootWindow.alwaysShowOnStartup = checked
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
    }

    Connections {
        target: rootWindow
        function onAlwaysShowOnStartupChanged(show) { alwaysShow.checked = show }
    }
}
