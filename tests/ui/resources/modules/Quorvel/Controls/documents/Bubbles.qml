import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

Item {
    width: 500
    height: 120

    Controls.TextNotificationBubble {
        objectName: "bubble"
        x: 10
        y: 10
        text: "Saved"
    }
}
