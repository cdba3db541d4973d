// The focus frame of text inputs. Not a shared library: it reads the style object of the
// document that imports it.

// Active focus that came from Tab or Back-tab; the input keeps the reason of its last focus
// change in focusReason.
function isFocusedByKeyboard(textInput) {
    if (!textInput || !textInput.activeFocus)
        return false;
    return textInput.focusReason === Qt.TabFocusReason || textInput.focusReason === Qt.BacktabFocusReason;
}

function getTextInputFocusRingColorId(textInput) {
    if (!textInput || !textInput.enabled || !textInput.activeFocus)
        return "Separators";
    return isFocusedByKeyboard(textInput) ? "FocusRing" : "OutlineInputField";
}

function getTextInputFocusRingColor(textInput) {
    return newKeloStyle.getColor(getTextInputFocusRingColorId(textInput));
}

function getTextInputFocusRingWidth(textInput) {
    return textInput && textInput.activeFocus ? 2 : 1;
}
