#pragma once
// The named font sizes and spacings of the documents (pixels). A document reads them from the
// style ("newKeloStyle.fontSizeContent", ...) instead of writing the number, so one look holds
// for every new document.

namespace QML {
namespace StyleMetrics {

constexpr int fontSizeSmall = 11; // captions, hints, time stamps
constexpr int fontSizeNormal = 12; // list rows and controls
constexpr int fontSizeContent = 13; // the text of panes and dialogs
constexpr int fontSizeEmphasis = 14; // buttons and emphasised lines
constexpr int fontSizeTitle = 16; // the titles of panes
constexpr int fontSizeHeading = 20; // the headings of dialogs
constexpr int spacingSmall = 4;
constexpr int spacingNormal = 8;
constexpr int spacingLarge = 12;
constexpr int marginNormal = 10;
constexpr int marginLarge = 20;

} // namespace StyleMetrics
} // namespace QML
