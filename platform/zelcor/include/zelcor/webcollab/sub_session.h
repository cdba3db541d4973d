#pragma once
// The screen-capture session of a web collaboration: it connects while a share is being prepared
// and stays up while the user shares. Capture errors bring it down.

#include <QObject>

namespace Zelcor {
namespace Webcollab {

class SubSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
public:
    enum State { None = 0, Connecting = 1, Failed = 2, Connected = 3 };
    Q_ENUM(State)

    explicit SubSession(QObject* parent = nullptr);

    int getState() const { return m_State; }
    void setState(State state);

signals:
    void stateChanged(int state);

private:
    State m_State = None;
};

} // namespace Webcollab
} // namespace Zelcor
