import QtQuick 2.3
import QtQuick.Controls 1.3 as QC1
import Quorvel 2.0
import Quorvel.Utils 2.0

// The "Share" window's content: the preview of the chosen display or application, the grids to
// choose from, and the buttons that start the share or leave the window.
Rectangle {
    id: selectorRoot
    objectName: "shareSelectorRoot"
    width: 653
    height: 450
    color: "white"

    readonly property var session: rootWindow.session
    readonly property var webcollab: session ? session.webcollab : null
    readonly property var shareHandler: session ? session.shareHandler : null
    // "display:<n>" or "windows" (then chosenWindows); empty before a choice.
    property string chosenSource: ""
    property var chosenWindows: []
    // A participant of a group session whose owner keeps sharing to himself.
    readonly property bool viewOnly: !!webcollab && !!session && session.isGroup && !webcollab.isOwner
        && !webcollab.isParticipantShareEnabled
    readonly property var displays: webcollab ? webcollab.displays : []
    readonly property var applications: webcollab ? webcollab.applications : []

    // Only the choice: nothing is shared before "Start Sharing".
    function choose(source, windows) {
        chosenSource = source
        chosenWindows = windows
    }

    function loadPreview() {
        preview.loading = true
        if (chosenSource.indexOf("display:") === 0)
            preview.loadDisplayImage(parseInt(chosenSource.substring(8)))
        else if (chosenSource === "windows" && chosenWindows.length > 0)
            preview.loadWindowImage(parseInt(chosenWindows[0]))
    }

    onChosenSourceChanged: loadPreview()
    onChosenWindowsChanged: loadPreview()

    ShareEnabler {
        id: shareEnabler
        session: selectorRoot.session
        checkForPreparing: false
    }

    Connections {
        target: selectorRoot.webcollab
        ignoreUnknownSignals: true
        function onCurrentSourceChanged() { selectorRoot.chosenSource = selectorRoot.webcollab.currentSource }
    }

    Component.onCompleted: {
        if (!webcollab)
            return
        if (!webcollab.canStart)
            webcollab.setDefaultScraper()
        webcollab.setAero(false)
        chosenWindows = webcollab.windowsForScraping
        chosenSource = webcollab.currentSource
    }

    Item {
        id: previewArea
        objectName: "previewArea"
        visible: !selectorRoot.viewOnly
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 185

        Text {
            id: previewTitle
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 10
            font.pixelSize: newKeloStyle.fontSizeContent
            font.weight: Font.Medium
            textFormat: Text.PlainText
            text: qsTr("Preview") + rootWindow.languageChangeProperty
        }

        FutureImage {
            id: preview
            objectName: "sharePreview"
            property bool loading: false
            anchors.top: previewTitle.bottom
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: 6
            width: height * 16 / 9
            backgroundColor: "#eef1f4"
            reloadInterval: 400
            onLoadingSuccess: loading = false
        }

        Text {
            objectName: "loadingPreview"
            anchors.centerIn: preview
            visible: preview.loading && selectorRoot.chosenSource !== ""
            textFormat: Text.PlainText
            text: qsTr("Loading Preview") + rootWindow.languageChangeProperty
            SequentialAnimation on opacity {
                running: preview.loading
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.3; duration: 500 }
                NumberAnimation { from: 0.3; to: 1; duration: 500 }
            }
        }
    }

    Item {
        id: sourcesArea
        objectName: "sourcesArea"
        visible: !selectorRoot.viewOnly
        anchors.top: previewArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 10

        Text {
            id: selectTitle
            anchors.top: parent.top
            font.pixelSize: newKeloStyle.fontSizeContent
            font.weight: Font.Medium
            textFormat: Text.PlainText
            text: qsTr("Select Display or Application") + rootWindow.languageChangeProperty
        }
        Text {
            id: minimizedNote
            anchors.top: selectTitle.bottom
            font.pixelSize: newKeloStyle.fontSizeSmall
            color: "#5f6b76"
            text: qsTr("Note: Minimized windows cannot be shared. Re-open window to select it.")
                + rootWindow.languageChangeProperty
        }

        GridView {
            id: displayGrid
            objectName: "displayGrid"
            anchors.top: minimizedNote.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: cellWidth * (selectorRoot.displays.length > 1 ? 2 : 1)
            cellWidth: 85
            cellHeight: 85
            clip: true
            model: selectorRoot.displays
            delegate: DisplayDelegate {
                name: qsTr("Display %1").arg(index + 1)
                chosen: selectorRoot.chosenSource === "display:" + index
                onPicked: selectorRoot.choose("display:" + index, [])
            }
        }

        Rectangle {
            id: divider
            anchors.left: displayGrid.right
            anchors.leftMargin: 8
            anchors.top: displayGrid.top
            anchors.bottom: parent.bottom
            width: 1
            color: "#c8d0d8"
        }

        GridView {
            id: applicationGrid
            objectName: "applicationGrid"
            anchors.top: displayGrid.top
            anchors.bottom: parent.bottom
            anchors.left: divider.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            cellWidth: 60
            cellHeight: 85
            clip: true
            model: selectorRoot.applications
            delegate: ApplicationSelectorDelegate {
                name: modelData.name
                processId: modelData.processId
                chosen: selectorRoot.chosenSource === "windows"
                    && JSON.stringify(selectorRoot.chosenWindows) === JSON.stringify(modelData.windows)
                onPicked: selectorRoot.choose("windows", modelData.windows)
                onChosenCaptureFailed: {
                    if (selectorRoot.webcollab)
                        selectorRoot.webcollab.handleSelectedScraperDestroyed()
                }
            }
        }

        Text {
            objectName: "noApplicationText"
            visible: selectorRoot.applications.length === 0
            anchors.left: divider.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.top: applicationGrid.top
            wrapMode: Text.WordWrap
            font.pixelSize: newKeloStyle.fontSizeSmall
            text: qsTr("You can also select to share only a single app. Launch one now to see that option here.")
                + rootWindow.languageChangeProperty
        }
    }

    Text {
        objectName: "viewOnlyText"
        visible: selectorRoot.viewOnly
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Owner has disabled sharing for participants. Sharing is view only.")
            + rootWindow.languageChangeProperty
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 10
        spacing: 10

        QC1.Button {
            objectName: "startSharingButton"
            width: 100
            height: 30
            text: qsTr("Start Sharing") + rootWindow.languageChangeProperty
            enabled: (shareEnabler.canShare || shareEnabler.canStop) && !selectorRoot.viewOnly
            onClicked: {
                var webcollab = selectorRoot.webcollab
                webcollab.currentSource = selectorRoot.chosenSource
                if (selectorRoot.chosenSource === "windows")
                    webcollab.setWindowsForScraping(selectorRoot.chosenWindows)
                webcollab.startShare()
                rootWindow.accepted()
            }
        }
        QC1.Button {
            objectName: "cancelButton"
            width: 100
            height: 30
            text: qsTr("Cancel") + rootWindow.languageChangeProperty
            onClicked: {
                rootWindow.reEnableAero()
                var webcollab = selectorRoot.webcollab
                if (webcollab) {
                    webcollab.rollBackWindowSelection()
                    if (webcollab.currentSource === "windows")
                        webcollab.setWindowsForScraping(webcollab.windowsForScraping)
                }
                rootWindow.cancelled()
            }
        }
    }
}
