import QtQuick 2.15
import QtQuick.Controls 2.15 as QC2

// The regions the server is reached in; choosing one makes the login handler use its host.
// "Select Region" stands until a region is active; Up and Down pick the next or previous region
// directly.
QC2.ComboBox {
    id: box

    property var handler: null
    readonly property var regions: handler ? handler.regions : []
    readonly property int activeIndex: handler ? handler.activeRegionIndex : -1
    // Rows show the host under the name when any region names one.
    readonly property bool showHosts: {
        for (var i = 0; i < regions.length; ++i) {
            if (regions[i].host)
                return true
        }
        return false
    }
    readonly property int rowHeight: showHosts ? 40 : 30
    readonly property int maxVisibleRows: 10

    function nameAt(index) {
        return index >= 0 && index < regions.length ? regions[index].name : ""
    }

    function pick(index) {
        if (handler && index >= 0 && index < regions.length)
            handler.setActiveRegionIndex(index)
    }

    model: regions.length
    currentIndex: activeIndex
    displayText: activeIndex >= 0 ? nameAt(activeIndex) : qsTr("Select Region") + rootWindow.languageChangeProperty
    implicitHeight: 30
    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeNormal

    Accessible.name: qsTr("Select Region") + rootWindow.languageChangeProperty
    Accessible.ignored: !visible

    onActivated: pick(index)

    Keys.onUpPressed: pick(Math.max(0, activeIndex - 1))
    Keys.onDownPressed: pick(Math.min(regions.length - 1, activeIndex + 1))

    contentItem: Text {
        leftPadding: 0
        rightPadding: box.indicator.width + 4
        text: box.displayText
        font: box.font
        color: newKeloStyle.getColor(box.activeIndex >= 0 ? "LoginText" : "DimmedText")
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
    }

    indicator: Image {
        x: box.width - width - 4
        y: (box.height - height) / 2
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
            height: box.activeFocus ? 2 : 1
            color: newKeloStyle.getColor(box.activeFocus ? "FocusRing" : "OutlineInputField")
        }
    }

    delegate: QC2.ItemDelegate {
        width: box.width
        height: box.rowHeight
        highlighted: box.highlightedIndex === index
        padding: 0
        leftPadding: 8

        contentItem: Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width

                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: box.nameAt(index)
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeNormal
                    color: newKeloStyle.getColor("DropdownText")
                    elide: Text.ElideRight
                    renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                }
                Text {
                    width: parent.width
                    visible: box.showHosts
                    textFormat: Text.PlainText
                    text: index < box.regions.length && box.regions[index].host ? box.regions[index].host : ""
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeTiny
                    color: newKeloStyle.getColor("DimmedText")
                    elide: Text.ElideRight
                    renderType: Qt.platform.os === "osx" ? Text.QtRendering : Text.NativeRendering
                }
            }
        }

        background: Rectangle {
            color: newKeloStyle.getColor(parent.highlighted ? "CellSelectedBackground" : "DropdownBackground")
        }
    }

    popup: QC2.Popup {
        y: box.height
        width: box.width
        height: Math.min(box.regions.length, box.maxVisibleRows) * box.rowHeight + 2
        padding: 1

        contentItem: ListView {
            clip: true
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
        }

        background: Rectangle {
            color: newKeloStyle.getColor("DropdownBackground")
            border.width: 1
            border.color: newKeloStyle.getColor("OutlineInputField")
        }
    }
}
