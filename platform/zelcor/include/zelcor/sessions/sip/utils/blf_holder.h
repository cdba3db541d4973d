#pragma once
// The busy-lamp field of the session: the lines of other users the account watches. Exists only
// when the server offers busy lamps; its controller is available while the SIP sub-session is
// connected.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Contacts {
class BlfController;
}
namespace Sessions {
class SubSession;
namespace Sip {
namespace Utils {

class BlfHolder : public QObject
{
    Q_OBJECT
public:
    // `enabled`: the account watches at least one line.
    BlfHolder(bool enabled, SubSession* sip, QObject* parent = nullptr);

    bool enabled() const { return m_Enabled; }
    bool isControllerAvailable() const { return m_Available; }
    // The lines' controller; null while it is not available.
    Contacts::BlfController* blfController() const;
    void setController(Contacts::BlfController* controller);
    // The controller whether available or not: it keeps following the server meanwhile.
    Contacts::BlfController* controllerEvenIfUnavailable() const;

signals:
    void blfControllerAvailable(bool available);

private:
    void followSip();

    bool m_Enabled;
    QPointer<SubSession> m_Sip;
    QPointer<Contacts::BlfController> m_Controller;
    bool m_Available = false;
};

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Zelcor
