#pragma once
// The incoming-call entries of a Calls menu (Accept, Answer, Answer with Video, Decline): they
// show, and act, while exactly one call waits for the user's answer. With none, or with more
// than one, all four are hidden and disabled, so that no entry can answer the wrong call.

#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class QviCallController;
}
namespace MediaEngine {
class CallControllerBase;
class IMediaHandlerVideo;
} // namespace MediaEngine
} // namespace Zelcor

namespace Utils {

class MenuActionStore;

class IncomingCallHandler : public QObject
{
    Q_OBJECT
public:
    // `layout` is the incoming-call block of the store's menu bar, as filtered for its window.
    IncomingCallHandler(MenuActionStore* store, const MenuBarLayout& layout,
        Zelcor::MediaEngine::CallControllerBase* callController,
        Zelcor::Controllers::QviCallController* qviCallController, QObject* parent);

    // The calls waiting for an answer, in arrival order.
    QList<Zelcor::MediaEngine::CallBasePtr*> offeredCalls() const;

public slots:
    void onIncomingCall(Zelcor::MediaEngine::Call call);
    void onCallStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void onCallDestroyed(QObject* call);
    void onVideoDeviceAvailabilityChanged(bool available);

private:
    // A call through the phone server (type 2 or 5) waits in state 0, any other call while it rings.
    static bool isServerCall(const Zelcor::MediaEngine::CallBasePtr* call);
    static bool isWaitingForAnswer(const Zelcor::MediaEngine::CallBasePtr* call);
    void connectCall(Zelcor::MediaEngine::CallBasePtr* call);
    void disconnectCall(Zelcor::MediaEngine::CallBasePtr* call);
    void connectMenuItems();
    // Runs the entry's answer on the one offered call; logs and does nothing otherwise.
    void onEntryTriggered(int id);
    void processCalls();

    MenuActionStore* m_Store;
    MenuBarLayout m_Layout;
    QList<Zelcor::MediaEngine::CallBasePtr*> m_Calls;
    QPointer<Zelcor::MediaEngine::IMediaHandlerVideo> m_Video;
    bool m_VideoAvailable = false;
};

} // namespace Utils
