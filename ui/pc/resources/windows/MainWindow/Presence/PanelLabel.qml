import QtQuick 2.15

// A text of the availability panels.
Text {
    font.family: newKeloStyle.fontFamily
    font.pixelSize: 12
    color: newKeloStyle.getColor("PrimaryContentText")
}
