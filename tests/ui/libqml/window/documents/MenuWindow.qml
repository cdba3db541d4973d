import QtQuick 2.15
import Quorvel.Controls 2.0

// A window document with the window control, which shows the window's popup menus.
Window {
    objectName: "root"
    width: 300
    height: 200
}
