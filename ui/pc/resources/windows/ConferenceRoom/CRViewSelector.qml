import QtQuick 2.3
import QtQuick.Controls 1.4 as QC1
import Quorvel 2.0

// The four views of the idle console, one chosen at a time.
Column {
    id: selector
    objectName: "crViewSelector"

    property string activeView: "search"
    signal viewChosen(string view)

    spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

    function choose(view) {
        if (view === "calendar")
            rootWindow.onCalendarViewEntered()
        else if (view === "search")
            rootWindow.onSearchViewEntered()
        else if (view === "dialpad")
            rootWindow.onDialpadViewEntered()
        else
            rootWindow.onAboutViewEntered()
        selector.viewChosen(view)
    }

    QC1.ExclusiveGroup { id: views }

    Repeater {
        model: [
            { view: "calendar", label: QT_TR_NOOP("Calendar"), icon: "calendar.svg", shortcut: "Ctrl+1" },
            { view: "search", label: QT_TR_NOOP("Search"), icon: "search.svg", shortcut: "Ctrl+2" },
            { view: "dialpad", label: QT_TR_NOOP("Dialpad"), icon: "dialpad.svg", shortcut: "Ctrl+3" },
            { view: "about", label: QT_TR_NOOP("About"), icon: "about.svg", shortcut: "Ctrl+4" }
        ]
        delegate: CRButton {
            objectName: "crView_" + modelData.view
            anchors.right: parent.right
            visible: modelData.view !== "calendar" || rootWindow.calendarIntegrationEnabled
            enabled: modelData.view !== "dialpad" || !!rootWindow.actionsProvider
            checkable: true
            checked: selector.activeView === modelData.view
            exclusiveGroup: views
            extraHotAreaWidth: sizeHelper.getSize(SizeHelper.ButtonExtraHotAreaWidth)
            iconSource: modelData.icon
            text: qsTr(modelData.label) + rootWindow.languageChangeProperty
            shortcuts: [modelData.shortcut]
            onClicked: selector.choose(modelData.view)
        }
    }
}
