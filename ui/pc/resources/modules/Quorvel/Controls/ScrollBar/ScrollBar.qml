import QtQuick 2.15

// Vertical overlay scroll bar of flickableArea.
ScrollBarBase {
    property alias sliderRightMargin: bar.sliderMargin

    id: bar
    vertical: true
    width: 11
}
