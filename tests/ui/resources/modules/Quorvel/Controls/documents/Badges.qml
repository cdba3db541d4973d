import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

Item {
    width: 200
    height: 100

    Controls.Badge {
        objectName: "badge"
        text: "5"
    }

    Controls.Badge {
        objectName: "borderBadge"
        x: 50
        hasBorder: true
        text: "7"
    }
}
