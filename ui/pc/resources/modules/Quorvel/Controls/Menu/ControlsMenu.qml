import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1

// A standard menu that tells accessibility which entry is highlighted.
QC1.Menu {
    id: menu
    style: PlainTextMenuStyle { }

    on__CurrentIndexChanged: {
        if (__currentIndex < 0 || __currentIndex >= items.length)
            return
        var entry = items[__currentIndex]
        rootWindow.notifyAccessibility(entry && entry.__visualItem ? entry.__visualItem : entry)
    }
}
