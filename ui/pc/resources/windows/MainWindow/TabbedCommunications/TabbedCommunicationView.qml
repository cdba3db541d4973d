import QtQuick 2.15
import Quorvel 2.0

// The main window's communications area: the tab bar over the pages of the tabs. Each tab has
// its page, made by the kind of tab; only the current tab's page shows.
FocusScope {
    id: view
    objectName: "tabbedCommunicationView"

    // Models::TabbedCommunicationsModel: the window's tabbedCommunicationsModel, given by the window's scene.
    property QtObject tabsModel: null
    readonly property alias tabBar: tabBar

    readonly property var pageOfType: [
        "qrc:/windows/CommunicationsWindow/CommunicationUi.qml",
        "qrc:/windows/MainWindow/CreationUi/CreationUi.qml",
        "qrc:/windows/CommunicationsWindow/WebTabUi.qml"
    ]

    implicitWidth: 603
    implicitHeight: 400 + tabBar.height

    TabBar {
        id: tabBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        model: view.tabsModel
    }

    Connections {
        target: view.tabsModel
        function onSelectNextTab() { tabBar.selectAdjacent(1) }
        function onSelectPreviousTab() { tabBar.selectAdjacent(-1) }
    }

    Item {
        id: pages
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom }

        Repeater {
            model: view.tabsModel

            Loader {
                id: page
                objectName: "tabPage"

                readonly property bool current: model.tabData !== null && model.tabData.isActiveTab

                function giveFocus() {
                    if (current && view.activeFocus && item !== null)
                        item.setDefaultFocus()
                }

                anchors.fill: parent
                // Made at once: pages incubated asynchronously stalled the GUI thread's window
                // for good (seen with Qt 5.15 headless).
                asynchronous: false
                visible: current && status === Loader.Ready
                focus: current
                Component.onCompleted: {
                    var type = model.itemType
                    if (type < 0 || type >= view.pageOfType.length)
                        return
                    // A web page takes its tab as a property; the other pages read the row's
                    // objects (commsSessionUiData, creationUiData, tabData) by name.
                    if (type === TabbedCommunicationsModel.WebTab)
                        setSource(view.pageOfType[type], { "tabData": model.tabData })
                    else
                        source = view.pageOfType[type]
                }
                onCurrentChanged: giveFocus()
                onLoaded: giveFocus()
            }
        }
    }
}
