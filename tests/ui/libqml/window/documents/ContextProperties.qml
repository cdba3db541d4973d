import QtQuick 2.12

// Reads the window's context properties by name, as every window document does.
Item {
    id: root
    objectName: "root"
    width: 320
    height: 200
    focus: true

    property string title: qsTr("Title") + rootWindow.languageChangeProperty
    property string fontFamily: newKeloStyle.fontFamily
    property bool fullscreen: rootWindow.isFullscreen
    property bool onTop: rootWindow.alwaysOnTop
    property bool alt: altPressed
    property bool sameView: rootView === rootWindow
    property bool hasHelper: qmlHelper !== null
    property bool noMenu: menuModel === null
    property int keyPresses: 0

    Keys.onPressed: keyPresses += 1

    Text {
        objectName: "titleText"
        textFormat: Text.PlainText
        text: root.title
        font.family: root.fontFamily
    }
}
