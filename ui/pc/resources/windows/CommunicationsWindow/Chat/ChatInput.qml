import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 1.4 as QC1
import Quorvel.Controls 2.0

// The reply field of a chat: Enter sends, Shift+Enter starts a new line. With the session's
// spell-check highlighter, misspelt words are underlined and a right click on one offers the
// suggestions before the usual edit entries.
BackgroundTextEdit {
    id: input

    // Utils::SpellCheckerHighlighter of the session; null: no spell checking.
    property QtObject spellCheckerHighlighter: null
    signal sendRequested()

    property int __wordBegin: -1
    property int __wordEnd: -1

    frameVisible: false
    hideEmptyTextOnFocus: false

    // A suggestion from the context menu takes the place of the word it was offered for.
    function replaceWithSuggested(word) {
        if (__wordBegin < 0 || __wordEnd < __wordBegin)
            return
        remove(__wordBegin, __wordEnd)
        insert(__wordBegin, word)
        cursorPosition = __wordBegin + word.length
        __wordBegin = -1
        __wordEnd = -1
    }

    // After a message went: the field empties (as an edit, so the cursor follows) and words are
    // counted and checked anew.
    function messageSent() {
        remove(0, length)
        if (spellCheckerHighlighter)
            spellCheckerHighlighter.clearWordsCount()
    }

    function __attach(highlighter) {
        if (highlighter)
            highlighter.setDocument(textDocument)
    }

    property QtObject __attached: null
    onSpellCheckerHighlighterChanged: {
        if (__attached)
            __attached.setDocument(null)
        __attached = spellCheckerHighlighter
        __attach(__attached)
    }
    Component.onCompleted: {
        __attached = spellCheckerHighlighter
        __attach(__attached)
    }
    Component.onDestruction: {
        if (__attached)
            __attached.setDocument(null)
    }
    onCursorPositionChanged: {
        if (spellCheckerHighlighter)
            spellCheckerHighlighter.clearIgnoreHighlightInterval(cursorPosition)
    }

    // The text edit hands its keys here first; the text is cleared once its key press is over.
    function __sendKey(event) {
        event.accepted = !(event.modifiers & Qt.ShiftModifier)
        if (event.accepted)
            Qt.callLater(input.sendRequested)
    }
    Keys.onReturnPressed: __sendKey(event)
    Keys.onEnterPressed: __sendKey(event)

    // A right click on a misspelt word opens the suggestions; anywhere else the usual menu.
    function offerRightClick(point) {
        // The text's own coordinates are those of the scrolled content.
        var inText = input.mapToItem(input.flickableItem.contentItem, point.x, point.y)
        var found = input.spellCheckerHighlighter
            ? input.spellCheckerHighlighter.closestWord(input.positionAt(inText.x, inText.y)) : null
        var word = found ? found[input.spellCheckerHighlighter.wordName] : ""
        var words = word ? input.spellCheckerHighlighter.checkAndSuggest(word) : []
        if (words.length === 0)
            return false
        input.__wordBegin = found[input.spellCheckerHighlighter.beginName]
        input.__wordEnd = found[input.spellCheckerHighlighter.endName]
        var menu = suggestionsMenu.createObject(input, { "words": words })
        menu.popup()
        return true
    }

    Component {
        id: suggestionsMenu
        TextFieldMenu {
            id: menu
            property var words: []
            control: input
            onAboutToHide: menu.destroy(1000)

            Instantiator {
                model: menu.words
                SpellCheckerSuggestedWordMenuItem {
                    word: modelData
                    control: input
                }
                onObjectAdded: menu.insertItem(index, object)
                onObjectRemoved: menu.removeItem(object)
            }
            Component.onCompleted: menu.insertSeparator(menu.words.length)
        }
    }
}
