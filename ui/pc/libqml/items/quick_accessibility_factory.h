#pragma once
// Puts the program's accessible interfaces of Qt Quick items and windows
// (quick_item_accessible.h, quick_window_accessible.h) in place of Qt Quick's own.

namespace QML {

// Installs their factory. Safe to call more than once.
void installQuickAccessibility();

} // namespace QML
