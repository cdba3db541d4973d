import QtQuick 2.15

// A translated text that follows language changes the way window documents write it.
Item {
    width: 200
    height: 40

    Text {
        objectName: "label"
        textFormat: Text.PlainText
        text: qsTranslate("LoginWindow", "Sign In") + rootWindow.languageChangeProperty
    }
}
