import QtQuick 2.15
import QtQuick.Window 2.15
import Quorvel 2.0

// The active page's icon and title; opens the list of pages to pick another. Up and Down step
// to the neighbouring page while the list is closed. The arrow at its end leaves the settings.
FocusScope {
    id: selector

    property var model: null
    property int topMargin: 1
    readonly property QtObject activePage: model ? model.activePage : null
    readonly property bool popupOpen: popup.visible
    property bool keyboardReason: false

    signal activated(int type)
    // The user leaves the settings by the header's back arrow.
    signal backRequested()

    implicitHeight: 30
    height: 30

    function closePageSelector() {
        popup.visible = false
    }

    function togglePopup() {
        if (popup.visible) {
            popup.visible = false
            return
        }
        if (!model)
            return
        popup.visible = true
        list.currentIndex = Math.max(0, list.activeRow())
        list.forceActiveFocus()
    }

    function step(type) {
        if (type !== SettingsPageType.Invalid)
            activated(type)
    }

    function pick(row) {
        popup.visible = false
        button.forceActiveFocus()
        var entry = list.itemAtRow(row)
        if (entry)
            activated(entry.pageType)
    }

    Rectangle {
        id: button
        objectName: "pageSelectorButton"
        y: selector.topMargin - 1
        width: parent.width
        height: parent.height
        focus: true
        activeFocusOnTab: true
        color: newKeloStyle.getColor("SettingsHeaderBackground")
        // A button to a reader: Qt gives a drop-down button no press action.
        Accessible.role: Accessible.Button
        Accessible.name: title.text
        Accessible.onPressAction: selector.togglePopup()

        Keys.onReturnPressed: selector.togglePopup()
        Keys.onEnterPressed: selector.togglePopup()
        Keys.onSpacePressed: selector.togglePopup()
        Keys.onUpPressed: {
            if (!popup.visible && selector.model)
                selector.step(selector.model.prevPageType())
        }
        Keys.onDownPressed: {
            if (!popup.visible && selector.model)
                selector.step(selector.model.nextPageType())
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                selector.keyboardReason = false
            else if (!buttonArea.pressed)
                selector.keyboardReason = true
        }

        Image {
            id: icon
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            visible: source != ""
            source: selector.activePage && selector.activePage.iconBase !== ""
                    ? selector.activePage.iconBase + "_normal.png" : ""
        }

        Text {
            id: title
            objectName: "pageSelectorTitle"
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 10 : 20
            anchors.right: arrow.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: selector.activePage ? selector.activePage.title : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newKeloStyle.getColor("SettingsHeaderText")
            font.family: newKeloStyle.fontFamily
            font.pixelSize: newKeloStyle.fontSizeContent
        }

        Image {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            source: brandedImgs.pathPrefix() + "windows/MainWindow/settings_header_arrow.png"
        }

        SettingsFocusRing {
            anchors.fill: parent
            radius: 0
            shown: button.activeFocus && selector.keyboardReason
        }

        MouseArea {
            id: buttonArea
            anchors.fill: parent
            onClicked: {
                button.forceActiveFocus(Qt.MouseFocusReason)
                selector.togglePopup()
            }
        }

        // Over the arrow, a click goes back instead of opening the list; the arrow's area is
        // widened to the header's height so that it is easy to hit.
        MouseArea {
            id: backArea
            objectName: "settingsBackButton"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: arrow.width + 2 * arrow.anchors.rightMargin
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Accessible.onPressAction: selector.backRequested()
            onClicked: {
                selector.closePageSelector()
                selector.backRequested()
            }
        }
    }

    Rectangle {
        id: popup
        objectName: "pageSelectorPopup"
        visible: false
        x: 2
        y: button.y + button.height
        z: 10
        width: parent.width - 4
        height: Math.min(list.count, 10) * 30 + 2
        color: newKeloStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newKeloStyle.getColor("Separators")

        ListView {
            id: list
            objectName: "pageSelectorList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationWraps: false
            model: selector.model

            function activeRow() {
                for (var row = 0; row < count; ++row) {
                    var entry = itemAtRow(row)
                    if (entry && entry.isActive)
                        return row
                }
                return -1
            }

            function itemAtRow(row) {
                return itemAtIndex(row)
            }

            Keys.onReturnPressed: selector.pick(currentIndex)
            Keys.onEnterPressed: selector.pick(currentIndex)
            Keys.onSpacePressed: selector.pick(currentIndex)
            Keys.onEscapePressed: {
                selector.closePageSelector()
                button.forceActiveFocus()
            }

            delegate: Rectangle {
                id: entryRow
                readonly property int pageType: model.type
                readonly property bool isActive: model.active
                objectName: "pageSelectorEntry" + model.type
                width: ListView.view ? ListView.view.width : 0
                height: 30
                color: rowArea.containsMouse || ListView.isCurrentItem
                       ? newKeloStyle.getColor("CellSelectedBackground") : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: model.title
                Accessible.selected: model.active
                Accessible.onPressAction: selector.pick(index)

                Image {
                    id: rowIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 17
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    visible: model.iconBase !== ""
                    source: model.iconBase !== ""
                            ? model.iconBase + (model.active ? "_list_active.png" : "_list_normal.png") : ""
                }

                Text {
                    anchors.left: rowIcon.visible ? rowIcon.right : parent.left
                    anchors.leftMargin: rowIcon.visible ? 10 : 17
                    anchors.right: parent.right
                    anchors.rightMargin: 17
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: newKeloStyle.getColor("PrimaryContentText")
                    font.family: newKeloStyle.fontFamily
                    font.pixelSize: newKeloStyle.fontSizeNormal
                    font.weight: Font.Medium
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: selector.pick(index)
                }
            }
        }
    }

    // A press beside the list (but not on the selector button) or the window losing activation
    // closes it.
    OutsideItemPressArea {
        parent: selector.Window.contentItem
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: popup.visible
        item: popup
        onPressOutsideItem: {
            var local = button.mapFromItem(null, pos.x, pos.y)
            if (!button.contains(Qt.point(local.x, local.y)))
                selector.closePageSelector()
        }
        onWindowDeactivated: selector.closePageSelector()
    }
}
