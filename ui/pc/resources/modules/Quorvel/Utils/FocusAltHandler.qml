import QtQuick 2.3

// Keeps keyboard focus across the Alt key: Alt moves focus to the menu bar; releasing it gives
// the focus back to the objects that had it.
Item {
    id: focusAltHandler

    // The objects whose focus is kept; the first is the one that gets active focus back.
    property var focusedObjects: []
    // Only while this object is visible does the handler act.
    property var visibleCheckObject: null
    // Force active focus on the first object when the menu had taken it.
    property bool setActiveFocus: false

    property bool hadFocus: false
    property bool focusWentToMenu: false

    function recordFocus() {
        var objects = focusedObjects || [];
        hadFocus = false;
        for (var i = 0; i < objects.length; ++i) {
            if (objects[i] && objects[i].focus)
                hadFocus = true;
        }
        focusWentToMenu = objects.length > 0 && !!objects[0] && objects[0].activeFocus;
    }

    function restoreFocus() {
        var objects = focusedObjects || [];
        for (var i = 0; i < objects.length; ++i) {
            if (objects[i])
                objects[i].focus = true;
        }
        if (setActiveFocus && focusWentToMenu && objects.length > 0 && objects[0])
            objects[0].forceActiveFocus();
        hadFocus = false;
        focusWentToMenu = false;
    }

    Connections {
        target: rootWindow
        function onAltPressedChanged() {
            if (!focusAltHandler.visibleCheckObject || !focusAltHandler.visibleCheckObject.visible)
                return;
            if (rootWindow.altPressed)
                focusAltHandler.recordFocus();
            else if (focusAltHandler.hadFocus)
                restoreTimer.restart();
        }
    }

    Timer {
        id: restoreTimer
        interval: 10
        onTriggered: focusAltHandler.restoreFocus()
    }
}
