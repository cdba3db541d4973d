import QtQuick 2.3

// The session error in the content area: while it is set, nothing else is shown there.
CRMessageBox {
    objectName: "crSessionError"
    width: parent ? parent.width : 0
    text: rootWindow.sessionError
}
