#pragma once
// Qt's template controls (QtQuick.Templates' Control) give the accessibility bridge a role of
// their own (a filler) over the one their document sets, as soon as the bridge is on. A document
// based on a plain template control that means a button names its role in the property
// "accessibleTemplateRole" (Accessible.Button say), and the bridge is told that role.

namespace QML {

// Installs the factory of those controls' accessible interfaces: after Qt Quick's own (the first
// QQuickWindow installs it), so it is asked first. Safe to call more than once.
void installTemplateControlAccessibility();

} // namespace QML
