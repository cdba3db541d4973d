import QtQuick 2.12

// A root item without a size of its own.
Item {
    objectName: "root"
}
