import QtQuick 2.15
import QtQuick.Controls.Styles 1.4

// The style of the program's menus. An entry's text is drawn as plain text, so a name from
// outside (a group, a contact, a room) shows what it says, markup included, whatever style
// Qt Quick Controls would pick (some draw rich text). "&x" marks the entry's mnemonic, underlined
// while Alt is held, and "&&" shows an "&": data names come with their "&" doubled. The document
// is the style's component, as a menu's style property takes it.
Component {
    MenuStyle {
        id: menuStyle

        // The text an entry shows and where its mnemonic stands in it (-1: none).
        function shownText(text) {
            var shown = ""
            var mnemonic = -1
            for (var i = 0; i < text.length; ++i) {
                var character = text.charAt(i)
                if (character === "&" && i + 1 < text.length) {
                    ++i
                    character = text.charAt(i)
                    if (character !== "&" && mnemonic < 0)
                        mnemonic = shown.length
                }
                shown += character
            }
            return { "text": shown, "mnemonic": mnemonic }
        }

        readonly property SystemPalette __palette: SystemPalette { colorGroup: SystemPalette.Active }
        readonly property SystemPalette __disabledPalette: SystemPalette { colorGroup: SystemPalette.Disabled }

        __backgroundColor: __palette.base
        __borderColor: __palette.mid
        __selectedBackgroundColor: __palette.highlight
        __labelColor: __palette.text
        __selectedLabelColor: __palette.highlightedText
        __disabledLabelColor: __disabledPalette.text

        itemDelegate.background: Rectangle {
            visible: styleData.selected && styleData.enabled
            color: menuStyle.__selectedBackgroundColor
        }

        itemDelegate.label: Item {
            id: entryLabel
            readonly property var shown: menuStyle.shownText(styleData.text)

            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight
            baselineOffset: label.baselineOffset

            Text {
                id: label
                objectName: "menuEntryLabel"
                text: entryLabel.shown.text
                textFormat: Text.PlainText
                color: __currentTextColor
                font: menuStyle.font
                renderType: Text.NativeRendering
            }

            // The mnemonic's underline.
            Rectangle {
                visible: styleData.underlineMnemonic && entryLabel.shown.mnemonic >= 0
                x: before.advanceWidth
                y: label.baselineOffset + 1
                width: mnemonicCharacter.advanceWidth
                height: 1
                color: label.color

                TextMetrics {
                    id: before
                    font: label.font
                    text: label.text.substring(0, entryLabel.shown.mnemonic)
                }
                TextMetrics {
                    id: mnemonicCharacter
                    font: label.font
                    text: label.text.charAt(entryLabel.shown.mnemonic)
                }
            }
        }
    }
}
