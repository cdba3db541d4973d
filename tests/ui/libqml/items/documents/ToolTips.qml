import QtQuick 2.3
import Quorvel 2.0

// Two items of one window that show tooltips.
Item {
    width: 200
    height: 100

    ToolTip {
        objectName: "firstToolTip"
    }
    ToolTip {
        objectName: "secondToolTip"
    }
}
