import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1

// A menu entry that replaces the misspelt word of its control with the suggested word.
QC1.MenuItem {
    property string word
    property var control: null

    objectName: "SpellCheckerSuggestedWordMenuItem"
    text: word
    onTriggered: {
        if (control)
            control.replaceWithSuggested(word)
    }
}
