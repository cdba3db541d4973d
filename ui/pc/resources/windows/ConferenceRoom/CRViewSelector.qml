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

    Repeater {
        model: [
            { view: "calendar", label: QT_TR_NOOP("Calendar"), shortcut: "Ctrl+1" },
            { view: "search", label: QT_TR_NOOP("Search"), shortcut: "Ctrl+2" },
            { view: "dialpad", label: QT_TR_NOOP("Dialpad"), shortcut: "Ctrl+3" },
            { view: "about", label: QT_TR_NOOP("About"), shortcut: "Ctrl+4" }
        ]
        delegate: CRTextButton {
            objectName: "crView_" + modelData.view
            visible: modelData.view !== "calendar" || rootWindow.calendarIntegrationEnabled
            enabled: modelData.view !== "dialpad" || !!rootWindow.actionsProvider
            text: qsTr(modelData.label) + rootWindow.languageChangeProperty
            color: selector.activeView === modelData.view ? newKeloStyle.getColor("conferenceRoomButtonActive")
                                                          : newKeloStyle.getColor("conferenceRoomButtonNormal")
            onClicked: selector.choose(modelData.view)

            QC1.Action {
                shortcut: modelData.shortcut
                enabled: parent.visible && parent.enabled
                onTriggered: selector.choose(modelData.view)
            }
        }
    }
}
