import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0
import Quorvel.Styles 2.0 as QStyles

// The settings view: the page selector on top and the active page's sections below. Showing
// it activates a page; removing it tells the pages that none is shown any more. The header's
// back arrow and Escape ask the window to leave the settings.
FocusScope {
    id: container

    property var model: null
    property alias firstFocusedWidget: selector
    property alias topMargin: selector.topMargin
    readonly property QtObject activePage: model ? model.activePage : null
    readonly property var sections: activePage ? activePage.sections : []
    readonly property bool pageWithoutContent: activePage !== null && activePage.hasContentProvider === false
    readonly property int sectionSpacing: 10
    property bool activated: false

    signal leaveRequested()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function closePageSelector() {
        selector.closePageSelector()
    }

    function activateRemembered() {
        if (!model || activated)
            return
        activated = true
        model.activatePage(model.activePage ? model.activePage.type : SettingsPageType.General)
    }

    onModelChanged: if (model) activateRemembered()
    // Escape first closes the page list (which takes it while open), then leaves.
    Keys.onEscapePressed: {
        if (selector.popupOpen) {
            selector.closePageSelector()
            return
        }
        leaveRequested()
    }
    Component.onCompleted: activateRemembered()
    Component.onDestruction: {
        if (model && activated)
            model.activatePage(SettingsPageType.Invalid)
    }

    Rectangle {
        width: parent ? parent.width : 0
    height: parent ? parent.height : 0
        color: newKeloStyle.getColor("ContentBackground")
    }

    QStyles.ControlStyles { id: controlStyles }

    PageSelector {
        id: selector
        objectName: "settingsPageSelector"
        z: 1
        width: parent.width
        focus: true
        model: container.model
        onBackRequested: container.leaveRequested()
        onActivated: {
            scroll.flickableItem.contentY = 0
            if (container.model)
                container.model.activatePage(type)
        }
    }

    QC1.ScrollView {
        id: scroll
        objectName: "settingsScrollView"
        anchors.top: selector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        style: controlStyles.scrollViewStyle

        readonly property real contentHeight: flickableItem.contentHeight
        readonly property real viewHeight: viewport.height

        Column {
            id: pageContent
            width: scroll.viewport.width
            spacing: container.sectionSpacing

            Item {
                width: 1
                height: 5
            }

            Text {
                objectName: "settingsEmptyPageText"
                x: 20
                width: parent.width - 40
                visible: container.pageWithoutContent
                textFormat: Text.PlainText
                text: qsTr("There are no settings on this page yet.") + rootWindow.languageChangeProperty
                wrapMode: Text.WordWrap
                color: newKeloStyle.getColor("PrimaryContentText")
                font.family: newKeloStyle.fontFamily
                font.pixelSize: newKeloStyle.fontSizeSmall
            }

            Repeater {
                model: container.sections

                delegate: SectionDelegate {
                    id: sectionDelegate
                    width: pageContent.width
                    section: modelData
                    onActivated: container.scrollToSection(sectionDelegate)
                    onControlFocused: container.scrollToControl(sectionDelegate.y + controlY, controlHeight)
                }
            }
        }
    }

    function scrollToSection(section) {
        var flick = scroll.flickableItem
        if (scroll.contentHeight <= scroll.viewHeight)
            return
        // The page's last section too: the clamp keeps the view from scrolling past the content.
        var target = section.y - container.sectionSpacing / 2
        flick.contentY = Math.max(0, Math.min(target, scroll.contentHeight - scroll.viewHeight))
    }

    function scrollToControl(y0, controlHeight) {
        var flick = scroll.flickableItem
        var y1 = y0 + controlHeight
        var topMarginOfControl = 20
        var bottomMarginOfControl = 50
        if (y0 - topMarginOfControl < flick.contentY) {
            flick.contentY = Math.max(y0 - topMarginOfControl, 0)
        } else if (scroll.contentHeight > scroll.viewHeight
                   && y1 > flick.contentY + scroll.viewHeight - bottomMarginOfControl) {
            var overshoot = y1 - (flick.contentY + scroll.viewHeight - bottomMarginOfControl)
            flick.contentY += Math.min(overshoot, scroll.contentHeight - scroll.viewHeight - flick.contentY)
        }
    }
}
