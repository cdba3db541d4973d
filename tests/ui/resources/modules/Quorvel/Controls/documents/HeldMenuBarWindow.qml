import QtQuick 2.15
import Quorvel.Controls 2.0 as Controls

// A window document whose menu bar over the test's model ("testMenuModel") holds its entries back
// until the test lets them come.
Controls.Window {
    objectName: "windowRoot"
    width: 640
    height: 400
    menuModel: testMenuModel
    menuEntriesHeld: true
}
