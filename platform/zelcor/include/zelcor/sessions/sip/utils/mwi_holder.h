#pragma once
// Message waiting: the number of unheard voice and video messages of the account, told while the
// SIP sub-session is connected and again with every change of the voicemail box.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Sessions {
class SubSession;
namespace Sip {
namespace Utils {

class MwiHolder : public QObject
{
    Q_OBJECT
public:
    MwiHolder(Simulation::Server* server, const QString& account, SubSession* sip, QObject* parent = nullptr);

    int unheardVoice() const { return m_Voice; }
    int unheardVideo() const { return m_Video; }

signals:
    void messages(const QVariant& voice, const QVariant& video);

private:
    void update();

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QPointer<SubSession> m_Sip;
    int m_Voice = -1;
    int m_Video = -1;
};

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Zelcor
