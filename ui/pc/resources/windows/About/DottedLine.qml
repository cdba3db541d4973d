import QtQuick 2.3

// A dotted separator line.
Row {
    height: 1
    spacing: 2
    clip: true

    Repeater {
        model: Math.max(0, Math.floor(parent.width / 4))
        delegate: Rectangle {
            width: 2
            height: 1
            color: newKeloStyle.getColor("Separators")
        }
    }
}
