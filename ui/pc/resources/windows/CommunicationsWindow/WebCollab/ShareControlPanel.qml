import QtQuick 2.3
import Quorvel 2.0
import Quorvel.Utils 2.0

// The share control panel: what is shared and to whom, the share's controls, a preview and the
// microphone. Dragging anywhere moves the window; the corner handle resizes it.
Rectangle {
    id: panelRoot
    objectName: "shareControlPanelRoot"
    color: "#f7f9fb"
    border.color: "#9aa7b3"
    border.width: 1

    readonly property var session: rootWindow.session
    readonly property var webcollab: session ? session.webcollab : null
    readonly property var call: session ? session.call : null
    readonly property bool preparing: !!webcollab && webcollab.preparingShare
    readonly property bool paused: !!webcollab && webcollab.state === WebcollabNew.SharePaused
    readonly property bool sharing: !!webcollab && webcollab.state === WebcollabNew.Sharing

    property bool previewOn: false
    // The size last used with and without the preview (invalid before the first switch).
    property size sizeWithPreview: Qt.size(0, 0)
    property size sizeWithoutPreview: Qt.size(0, 0)
    readonly property size minimumSize: previewOn ? Qt.size(250, 240) : Qt.size(235, 90)
    readonly property size maximumSize: Qt.size(540, 450)

    width: 235
    height: 90

    function bounded(size, withPreview) {
        var minimum = withPreview ? Qt.size(250, 240) : Qt.size(235, 90)
        return Qt.size(Math.min(Math.max(size.width, minimum.width), maximumSize.width),
            Math.min(Math.max(size.height, minimum.height), maximumSize.height))
    }

    function setPanelSize(size) {
        width = size.width
        height = size.height
    }

    // Keeps the size of the mode it leaves and takes the one last used in the other mode.
    function togglePreview() {
        var current = Qt.size(width, height)
        var next
        if (previewOn) {
            sizeWithPreview = current
            next = sizeWithoutPreview.width > 0 ? sizeWithoutPreview : bounded(current, false)
        } else {
            sizeWithoutPreview = current
            next = sizeWithPreview.width > 0 ? sizeWithPreview : bounded(current, true)
        }
        previewOn = !previewOn
        setPanelSize(next)
        rootWindow.ensurePanelFitsScreen(next)
    }

    function pauseOrResume() {
        if (!webcollab || preparing)
            return
        if (sharing)
            webcollab.pauseShare()
        else
            webcollab.startShare()
    }

    Component.onCompleted: {
        var previous = rootWindow.getPreviousSize()
        if (previous.width > 0 && previous.height > 0) {
            previewOn = true
            setPanelSize(bounded(previous, true))
        }
    }

    ShareEnabler {
        id: shareEnabler
        session: panelRoot.session
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        property point pressedAt
        onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: rootWindow.moveBy(mouse.x - pressedAt.x, mouse.y - pressedAt.y)
    }

    Column {
        id: statusColumn
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8

        Text {
            objectName: "shareStatus"
            font.pixelSize: newKeloStyle.fontSizeContent
            font.weight: Font.Medium
            textFormat: Text.PlainText
            text: (panelRoot.paused ? qsTr("Sharing Paused") : panelRoot.sharing ? qsTr("Now Sharing")
                : qsTr("Preparing...")) + rootWindow.languageChangeProperty
        }
        Text {
            objectName: "shareTarget"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: "#5f6b76"
            text: qsTr("to %1").arg(rootWindow.sessionTitle) + rootWindow.languageChangeProperty
        }
    }

    Row {
        id: buttonRow
        anchors.top: statusColumn.bottom
        anchors.left: parent.left
        anchors.leftMargin: 4
        spacing: 2

        PanelButton {
            objectName: "pauseResumeButton"
            symbol: panelRoot.sharing ? "||" : "\u25b6"
            toolTip: panelRoot.sharing ? qsTr("Pause Sharing") : qsTr("Resume Sharing")
            enabled: shareEnabler.canPause || shareEnabler.canResume
            onClicked: panelRoot.pauseOrResume()
        }
        PanelButton {
            objectName: "stopButton"
            symbol: "\u25a0"
            toolTip: qsTr("Stop Sharing")
            enabled: shareEnabler.canStop
            onClicked: panelRoot.webcollab.stopShare()
        }
        PanelButton {
            objectName: "switchButton"
            symbol: "\u21c4"
            toolTip: qsTr("Switch Which App to Share")
            enabled: shareEnabler.canStop
            onClicked: rootWindow.showShareSelector()
        }
        PanelButton {
            objectName: "previewButton"
            symbol: "\u25a3"
            toolTip: panelRoot.previewOn ? qsTr("Hide Preview") : qsTr("Preview")
            enabled: !panelRoot.preparing
            onClicked: panelRoot.togglePreview()
        }
        Rectangle {
            visible: microphoneButton.visible
            width: 1
            height: 27
            anchors.verticalCenter: parent.verticalCenter
            color: "#c8d0d8"
        }
        PanelButton {
            id: microphoneButton
            objectName: "microphoneButton"
            visible: !!panelRoot.call
            symbol: panelRoot.call && panelRoot.call.microphoneMuted ? "\u2715" : "\u25cf"
            toolTip: panelRoot.call && panelRoot.call.microphoneMuted ? qsTr("Unmute Microphone")
                : qsTr("Mute Microphone")
            enabled: !!panelRoot.call && panelRoot.call.state === 3 && !panelRoot.preparing
            onClicked: {
                if (panelRoot.call.microphoneMuted)
                    panelRoot.call.unmuteMicrophone()
                else
                    panelRoot.call.muteMicrophone()
            }
        }
    }

    FutureImage {
        id: preview
        objectName: "panelPreview"
        visible: panelRoot.previewOn
        anchors.top: buttonRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        backgroundColor: "#eef1f4"
        reloadInterval: 400

        readonly property string source: panelRoot.webcollab ? panelRoot.webcollab.currentSource : ""
        function load() {
            if (!visible)
                return
            if (source.indexOf("display:") === 0)
                loadDisplayImage(parseInt(source.substring(8)))
            else if (source === "windows" && panelRoot.webcollab.windowsForScraping.length > 0)
                loadWindowImage(parseInt(panelRoot.webcollab.windowsForScraping[0]))
        }
        onSourceChanged: load()
        onVisibleChanged: load()

        MouseArea {
            id: previewArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: panelRoot.pauseOrResume()
        }
        Text {
            anchors.centerIn: parent
            visible: previewArea.containsMouse
            font.pixelSize: newKeloStyle.fontSizeBanner
            color: "#20303f"
            textFormat: Text.PlainText
            text: panelRoot.sharing ? "||" : "\u25b6"
        }
    }

    Rectangle {
        id: resizeHandle
        objectName: "resizeHandle"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 12
        height: 12
        color: "#9aa7b3"

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.SizeFDiagCursor
            property point pressedAt
            onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                var wanted = Qt.size(panelRoot.width + mouse.x - pressedAt.x, panelRoot.height + mouse.y - pressedAt.y)
                panelRoot.setPanelSize(panelRoot.bounded(wanted, panelRoot.previewOn))
            }
        }
    }
}
