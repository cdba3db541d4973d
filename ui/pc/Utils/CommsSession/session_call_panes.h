#pragma once
// The call side panes of a session's UI: the add-participant, transfer and park panes (opening
// one closes the others), the dial pad, the transfer button of a second call, and the text of a
// failed conference control request.

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class SessionCallPanes : public QObject
{
    Q_OBJECT
public:
    explicit SessionCallPanes(Zelcor::Controllers::CommunicationSession* session, QObject* parent = nullptr);

    bool addParticipantsVisible() const { return m_AddParticipantsVisible; }
    void setAddParticipantsVisible(bool visible)
    {
        setPaneVisible(&SessionCallPanes::m_AddParticipantsVisible, visible);
    }
    bool callTransferVisible() const { return m_CallTransferVisible; }
    void setCallTransferVisible(bool visible) { setPaneVisible(&SessionCallPanes::m_CallTransferVisible, visible); }
    bool callParkVisible() const { return m_CallParkVisible; }
    void setCallParkVisible(bool visible) { setPaneVisible(&SessionCallPanes::m_CallParkVisible, visible); }
    // Closes whichever of the three panes is open.
    void closeContactList();
    bool dialpadVisible() const { return m_DialpadVisible; }
    void setDialpadVisible(bool visible);
    bool callTransferButtonVisible() const { return m_CallTransferButtonVisible; }
    // Empty unless a conference control request failed.
    QString sovraMeError() const;

public slots:
    // The button shows while a second call, associated with the first, rings, runs or is held.
    void setCallTransferButtonVisibility();
    // A conference control request failed (0 dismiss, 1 lock, 2 unlock, 3 mute, 4 unmute).
    void onSovraMeErrorReceived(int type);
    // The session's call changed: without a call there is no dial pad.
    void callChanged();

signals:
    void addParticipantsVisibleChanged();
    void callTransferVisibleChanged();
    void callParkVisibleChanged();
    void dialpadVisibleChanged(bool visible);
    void callTransferButtonVisibleChanged();
    void sovraMeErrorChanged();

private:
    void setPaneVisible(bool SessionCallPanes::*flag, bool visible);
    void emitPaneChanged(bool SessionCallPanes::*flag);

    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    bool m_AddParticipantsVisible = false;
    bool m_CallTransferVisible = false;
    bool m_CallParkVisible = false;
    bool m_DialpadVisible = false;
    bool m_CallTransferButtonVisible = false;
    QVariant m_SovraMeError;
};

} // namespace Utils
