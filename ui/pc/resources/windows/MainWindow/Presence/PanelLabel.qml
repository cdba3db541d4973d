import QtQuick 2.15

// A text of the availability panels.
Text {
    font.family: newKeloStyle.fontFamily
    font.pixelSize: newKeloStyle.fontSizeNormal
    color: newKeloStyle.getColor("PrimaryContentText")
}
