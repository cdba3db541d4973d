#pragma once
// A share on another meeting system that a participant invited the user to: ready to join once
// the invitation arrived; joining hands the join address on.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {
class Recorder;
}
namespace Webcollab {

class WebcollabExternal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool readyToJoin READ getReadyToJoin NOTIFY invitationReceived)
public:
    explicit WebcollabExternal(const QString& inviterJid, QObject* parent = nullptr);
    ~WebcollabExternal() override;

    QString inviter() const { return m_Inviter; }
    QString joinUrl() const { return m_JoinUrl; }
    bool getReadyToJoin() const { return m_Ready; }
    void setRecorder(Simulation::Recorder* recorder);

    // An invitation pushed by the server. Only web addresses (http, https) are taken: the address
    // is opened for the user and comes from outside. False when refused.
    bool receiveInvitation(const QString& joinUrl);
    // Joins the share of the last invitation.
    Q_INVOKABLE void join();

signals:
    void invitationReceived();
    void joined(const QString& inviter, const QString& joinUrl);

private:
    QString m_Inviter;
    QString m_JoinUrl;
    bool m_Ready = false;
    QPointer<Simulation::Recorder> m_Recorder;
};

} // namespace Webcollab
} // namespace Zelcor
