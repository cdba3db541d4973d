import QtQuick 2.3
import QtQuick.Controls 1.3 as QC1
import QtQuick.Dialogs 1.2
import Quorvel.Controls 2.0
import Quorvel.Styles 2.0

Rectangle {
    id: styleRoot
    objectName: "styleViewRoot"
    width: 375
    height: 600
    color: newKeloStyle.getColor("ContentBackground")

    // Bumped on every palette change so the rows read their colours again.
    property int colorsRevision: 0
    readonly property int level: levelBox.currentIndex
    readonly property bool fontRowShown: rootWindow.fontSelectorVisible

    // A colour as the value field shows it: without its alpha digits.
    function displayedValue(value) {
        var text = String(value)
        return text.length > 7 ? text.charAt(0) + text.substring(3) : text
    }
    function importFrom(url) { newKeloStyle.importCsv(url, level) }
    function exportTo(url) { return newKeloStyle.exportCsv(url, fontRowShown, level) }
    function rowField(row) {
        var item = colorList.itemAtIndex ? colorList.itemAtIndex(row) : null
        return item ? item.field : null
    }
    // Moves to the row step away from row, round both ends, and gives its field the focus.
    function moveToRow(row, step) {
        if (colorList.count === 0)
            return
        var next = (row + step + colorList.count) % colorList.count
        colorList.currentIndex = next
        colorList.positionViewAtIndex(next, ListView.Contain)
        var field = rowField(next)
        if (field)
            field.forceActiveFocus()
    }

    Connections {
        target: newKeloStyle
        function onColorsChanged() { styleRoot.colorsRevision++ }
    }

    QC1.ComboBox {
        id: levelBox
        objectName: "levelBox"
        x: 15
        y: 10
        width: 100
        height: 30
        model: ["Basic", "Standard", "Advanced"]
    }

    ListView {
        id: colorList
        objectName: "colorList"
        anchors.top: levelBox.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.bottom: fontRow.visible ? fontRow.top : buttonRow.top
        anchors.bottomMargin: 10
        clip: true
        model: newKeloStyle.colorNames(styleRoot.level)

        delegate: Item {
            id: row
            objectName: "colorRow_" + modelData
            width: colorList.width
            height: 22

            property alias field: valueField
            readonly property string colorValue: styleRoot.colorsRevision >= 0
                                                 ? String(newKeloStyle.getColor(modelData)) : ""

            MouseArea {
                anchors.fill: parent
                onPressed: colorList.currentIndex = index
            }

            Text {
                anchors.left: parent.left
                anchors.right: swatch.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData
                elide: Text.ElideRight
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
                font.bold: /^group[0-9]_/.test(modelData)
                color: newKeloStyle.getColor("PrimaryContentText")
            }

            Rectangle {
                id: swatch
                anchors.right: valueBox.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 16
                color: row.colorValue
                border.width: 1
                border.color: newKeloStyle.getColor("Separators")
            }

            Rectangle {
                id: valueBox
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 18
                color: newKeloStyle.getColor("ContentBackground")
                border.width: 1
                border.color: newKeloStyle.getColor(colorList.currentIndex === index ? "PrimaryButton" : "Separators")

                TextInput {
                    id: valueField
                    objectName: "colorValue_" + modelData
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    selectByMouse: true
                    font.pixelSize: newKeloStyle.fontSizeSmall
                    color: newKeloStyle.getColor("PrimaryContentText")
                    text: styleRoot.displayedValue(row.colorValue)
                    onActiveFocusChanged: if (activeFocus) colorList.currentIndex = index

                    function commit() {
                        if (text !== styleRoot.displayedValue(row.colorValue))
                            newKeloStyle.changeColor(modelData, text)
                    }

                    Keys.onPressed: {
                        var step = 0
                        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                || event.key === Qt.Key_Down)
                            step = 1
                        else if (event.key === Qt.Key_Backtab || event.key === Qt.Key_Up)
                            step = -1
                        if (step === 0)
                            return
                        event.accepted = true
                        var typed = text
                        var name = modelData
                        var shown = styleRoot.displayedValue(row.colorValue)
                        styleRoot.moveToRow(index, step)
                        if (typed !== shown)
                            newKeloStyle.changeColor(name, typed)
                    }
                }
            }
        }
    }

    Row {
        id: fontRow
        objectName: "fontRow"
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.bottom: buttonRow.top
        anchors.bottomMargin: 10
        height: 22
        spacing: 6
        visible: styleRoot.fontRowShown

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Font name"
            font.bold: true
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: newKeloStyle.getColor("PrimaryContentText")
        }

        Rectangle {
            width: 60
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            color: newKeloStyle.getColor("ContentBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("Separators")

            TextInput {
                id: fontField
                objectName: "fontField"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                font.pixelSize: newKeloStyle.fontSizeSmall
                color: newKeloStyle.getColor("PrimaryContentText")
                text: newKeloStyle.fontFamily
                Keys.onPressed: {
                    if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab || event.key === Qt.Key_Return
                            || event.key === Qt.Key_Enter || event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                        event.accepted = true
                        newKeloStyle.fontFamily = text
                    }
                }
            }
        }
    }

    Row {
        id: buttonRow
        objectName: "buttonRow"
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        height: 40
        spacing: 10

        QC1.Button {
            objectName: "randomizeButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Randomize all") + rootWindow.languageChangeProperty
            onClicked: newKeloStyle.randomizeAll(styleRoot.level)
        }
        QC1.Button {
            objectName: "invertButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Invert all") + rootWindow.languageChangeProperty
            onClicked: newKeloStyle.invertAll(styleRoot.level)
        }
        QC1.Button {
            objectName: "defaultsButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Defaults") + rootWindow.languageChangeProperty
            onClicked: newKeloStyle.setDefaults(styleRoot.level)
        }
        QC1.Button {
            objectName: "importButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Import") + rootWindow.languageChangeProperty
            onClicked: importDialog.open()
        }
        QC1.Button {
            objectName: "exportButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Export") + rootWindow.languageChangeProperty
            onClicked: exportDialog.open()
        }
    }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: qsTr("Import") + rootWindow.languageChangeProperty
        selectExisting: true
        nameFilters: ["*.csv"]
        onAccepted: styleRoot.importFrom(fileUrl)
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        // The proposed file name: with the font row shown the export includes the font.
        readonly property string proposedName: styleRoot.fontRowShown ? "style.csv" : "colors.csv"
        title: qsTr("Export") + rootWindow.languageChangeProperty
        selectExisting: false
        defaultSuffix: "csv"
        nameFilters: ["*.csv"]
        onAccepted: styleRoot.exportTo(fileUrl)
    }
}
