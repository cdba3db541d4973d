import QtQuick 2.3

// The licence agreement; the translations supply its text under the source text "EULA".
SelectableText {
    objectName: "eulaText"
    textFormat: TextEdit.PlainText
    text: qsTr("EULA") + rootWindow.languageChangeProperty
}
