#pragma once
// Turns a dialling shortcut pressed in another program into a call request.

#include <QObject>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Services {

class ShortcutDialController : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutDialController(QObject* parent = nullptr);

    void init(Sessions::SessionManagerBase* session);
    Sessions::SessionManagerBase* session() const { return m_Session; }
    // A dialling shortcut was pressed on `address`: asks the program to call it. Whether the
    // program took the address.
    bool dial(const QString& address, bool confirmationRequired);

signals:
    void callToAddress(const QString& address, bool& accepted, bool confirmationRequired);

private:
    Sessions::SessionManagerBase* m_Session = nullptr;
};

} // namespace Services
} // namespace Zelcor
