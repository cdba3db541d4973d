#pragma once
// Names of where a tab's UI is shown and of what a communication session's UI shows.

#include <QObject>

namespace Utils {

class CommsUIDefs
{
    Q_GADGET
public:
    enum UiShowMode { NoUiShown = 0, ShownInWindow = 1, ShownInTab = 2 };
    Q_ENUM(UiShowMode)

    enum CommsUIState {
        CommsNone = 0,
        CommsChat = 1,
        CommsAudioCall = 2,
        CommsRemoteVideo = 3,
        CommsLocalVideo = 4,
        CommsShare = 5
    };
    Q_ENUM(CommsUIState)
};

} // namespace Utils
