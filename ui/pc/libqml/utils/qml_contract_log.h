#pragma once
// The category of reports that a QML document broke its contract with the native types (a colour
// id the palette does not name, ...). They go through Qt's message handler like the engine's own
// warnings: the program's log records them, and the tests' QML warning guard fails on them.

#include <QLoggingCategory>

namespace QML {

Q_DECLARE_LOGGING_CATEGORY(qmlContract)

} // namespace QML
