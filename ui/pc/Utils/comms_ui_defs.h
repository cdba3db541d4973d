#pragma once
// Names of how a communication session's UI is shown.

#include <QObject>

namespace Utils {

class CommsUIDefs
{
    Q_GADGET
public:
    enum UiShowMode { NoUiShown = 0, ShownInWindow = 1, ShownInTab = 2 };
    Q_ENUM(UiShowMode)
};

} // namespace Utils
