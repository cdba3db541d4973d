#pragma once
// Whether the user shares a whole screen, and whether it is the main window's screen: popups and
// windows are kept off a screen that is being shared.

#include <QRect>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

enum SharedScreenState { NoScreenShared = 0, OtherScreenShared = 1, MainWindowScreenShared = 2 };

// The state for the application's signed-in session.
int getSharedScreenState();
// The state for a session's shares (0 without a session or web collaboration).
int getSharedScreenState(const Zelcor::Sessions::SessionManagerBase* session);
// The state for a shared screen rectangle (null: none) and the main window's available area.
// Rectangles that share only an edge column or row do not overlap.
int sharedScreenState(const QRect& sharedScreen, const QRect& mainWindowArea);

} // namespace Utils
