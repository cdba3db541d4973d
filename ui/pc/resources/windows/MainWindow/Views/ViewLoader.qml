import QtQuick 2.15

// One view of the main window: made the first time it is shown and kept from then on, so that
// it keeps its scroll position and selection when the user comes back to it.
Loader {
    id: viewLoader

    property string viewName: ""
    property string shownView: ""
    property bool shownOnce: false

    anchors.fill: parent
    visible: viewName !== "" && shownView === viewName
    active: visible || shownOnce
    focus: visible

    onVisibleChanged: {
        if (visible)
            shownOnce = true
    }
}
