#pragma once
// The program's menu texts of the core library's actions. A text may depend on the one
// communication session behind the provider: "Hang Up" while its call is active, "Add Video"
// while its call has none, and so on.

#include <QCoreApplication>
#include <QString>

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class ActionsHelper
{
    Q_DECLARE_TR_FUNCTIONS(Utils::ActionsHelper)

public:
    // `add`: the forms that add a medium to a running communication ("Add Call", ...).
    static QString getActionText(int actionId, Zelcor::Actions::Provider* provider, bool add);
    // The medium of the id (3 chat, 4 call, 5 video, 6 call from phone, 7 sharing) is active in
    // the provider's session.
    static bool isActionActive(int actionId, Zelcor::Actions::Provider* provider);

    // The one session the provider's actions apply to; null for contacts and wider selections.
    static Zelcor::Controllers::CommunicationSession* getCommunicationSession(Zelcor::Actions::Provider* provider);
    static bool isMediaActive(int actionId, const Zelcor::Controllers::CommunicationSession* session);
    static bool isCallWithoutVideo(Zelcor::Actions::Provider* provider);
    static bool isMyRoomLiveMeeting(Zelcor::Actions::Provider* provider);
};

} // namespace Utils
