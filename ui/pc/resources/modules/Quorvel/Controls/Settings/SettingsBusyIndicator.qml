import QtQuick 2.15
import Quorvel.Utils 2.0 as QUtils

// The shared busy overlay over a control while its item waits for the server.
QUtils.BusyIndicator {
    property QtObject modelData: null

    waiting: modelData !== null && modelData.waiting === true
}
