#pragma once
// The named font sizes and spacings of the documents (pixels). A document reads them from the
// style ("newKeloStyle.fontSizeContent", ...) instead of writing the number, so one look holds
// for every new document.

namespace QML {
namespace StyleMetrics {

constexpr int fontSizeTiny = 10; // badge counts and fine print
constexpr int fontSizeSmall = 11; // captions, hints, time stamps
constexpr int fontSizeNormal = 12; // list rows and controls
constexpr int fontSizeContent = 13; // the text of panes and dialogs
constexpr int fontSizeEmphasis = 14; // buttons and emphasised lines
constexpr int fontSizeSubtitle = 15; // the first line of a popup, a field's clear mark
constexpr int fontSizeTitle = 16; // the titles of panes
constexpr int fontSizeKeypad = 17; // the keys of a dial pad and of the share panel
constexpr int fontSizeLarge = 18; // a contact's name over a card, a dialled number
constexpr int fontSizeHeading = 20; // the headings of dialogs
constexpr int fontSizeDisplay = 24; // the titles of the "New..." pages
constexpr int fontSizeBanner = 28; // the share panel's banner
constexpr int spacingSmall = 4;
constexpr int spacingNormal = 8;
constexpr int spacingLarge = 12;
constexpr int marginNormal = 10;
constexpr int marginLarge = 20;

} // namespace StyleMetrics
} // namespace QML
