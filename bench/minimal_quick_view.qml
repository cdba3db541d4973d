import QtQuick 2.15
import QtQuick.Controls 1.4

Item {
    width: 200
    height: 80

    Button {
        anchors.centerIn: parent
        text: "OK"
    }
}
