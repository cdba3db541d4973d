#pragma once
// Reads and writes the user's availability rules on the server. resetModel fills the model with
// one rule per presence state the rules know and no action; requestPresenceRules takes the
// server's rules into those objects (transaction state Received); setPresenceRules sends the
// model's rules (Setting), and once the server took them asks to be read again
// (RequestNeeded). A refusal keeps the server's rules in the model and reports Failed with the
// server's error.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Models {
class PresenceRules;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {
class Server;
}
namespace Services {

class PresenceRulesHandler : public QObject
{
    Q_OBJECT
public:
    enum TransactionState { Idle = 0, Requesting = 1, RequestNeeded = 2, Setting = 3, Received = 4, Failed = 5 };
    Q_ENUM(TransactionState)

    PresenceRulesHandler(const Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    void resetModel();
    Models::PresenceRules* getModel() const { return m_Model; }
    TransactionState transactionState() const { return m_State; }
    // The error kind of the last failed transaction (0 none; 6 the server refused it, with its
    // code and text).
    int getError(int& code, QString& text) const;

public slots:
    void requestPresenceRules();
    void setPresenceRules();

signals:
    void transactionStateChanged();

private:
    void setTransactionState(TransactionState state);
    // The server's rules into the model's objects.
    void takeServerRules();

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    Models::PresenceRules* m_Model;
    TransactionState m_State = Idle;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorText;
};

} // namespace Services
} // namespace Zelcor
