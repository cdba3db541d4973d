import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Controls 2.0
import ".."

// The room's language.
Item {
    id: view
    objectName: "crSetupLanguageView"

    property string current: rootWindow.currentLanguage
    readonly property int fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)

    Connections {
        target: rootWindow
        function onCurrentLanguageChanged(name) { view.current = name }
    }

    Column {
        anchors.fill: parent
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        TextLabel {
            textFormat: Text.PlainText
            color: newKeloStyle.getColor("conferenceRoomWhiteText")
            font.pixelSize: view.fontSize
            text: qsTr("Select language.") + rootWindow.languageChangeProperty
        }
        Repeater {
            model: rootWindow.languageNames
            delegate: TextLabel {
                objectName: "crSetupLanguage_" + modelData
                textFormat: Text.PlainText
                color: modelData === view.current ? newKeloStyle.getColor("conferenceRoomHighlightText")
                                                  : newKeloStyle.getColor("conferenceRoomWhiteText")
                font.bold: modelData === view.current
                font.pixelSize: view.fontSize
                text: modelData
                MouseArea {
                    anchors.fill: parent
                    onClicked: rootWindow.languageSelected(modelData)
                }
            }
        }
    }
}
