#pragma once
// Sharing the user's screen from a session: the share source selector (the share dialog) and the
// share control panel, which follow the session's share and go with the session's UI.

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace QML {
class OrskShareSelector;
class ShareControlPanel;
} // namespace QML
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabNew;
}
} // namespace Zelcor

namespace Utils {

class TabData;

class SessionShareWindows : public QObject
{
    Q_OBJECT
public:
    // `tab` shows the session and is this object's parent.
    SessionShareWindows(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory);
    // The windows go with the session's UI; the panel's going then stops nothing.
    ~SessionShareWindows() override;

    // The session's web collaboration (a WebcollabNew); null without one.
    static Zelcor::Webcollab::WebcollabNew* webcollabOf(const Zelcor::Controllers::CommunicationSession* session);

    bool shareDialogVisible() const { return m_ShareDialogVisible; }
    void setShareDialogVisible(bool visible);
    // The share's state changed: sharing shows the panel, viewing another's share ends the selector.
    void followShareState();

public slots:
    void openOrskTargetSelector();
    void closeOrskTargetSelector();
    void openShareControlPanel();
    void onShareStopped();
    void shareControlPanelClosed();
    void shareSelectorCancelled();
    void onShareDialogCancelled() { setShareDialogVisible(false); }

signals:
    void shareDialogVisibleChanged(bool visible);
    // The session's window comes to the front (unless minimised) as the panel opens.
    void showWindowRequested();

private:
    Zelcor::Webcollab::WebcollabNew* webcollab() const { return webcollabOf(m_Session); }

    TabData* m_Tab;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<QML::OrskShareSelector> m_ShareSelectorWindow;
    QPointer<QML::ShareControlPanel> m_ShareControlPanel;
    bool m_ShareDialogVisible = false;
};

} // namespace Utils
