#pragma once
// Calls on behalf of executives: the executives the user assists, the one the next call is made
// for, how executive calls are announced, and whether the user's own personal assistant is on.
// Exists only when the server offers executives and the account has executives or assistants.

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Simulation {
class Server;
}
namespace Controllers {

class ExecutiveHandler : public QObject
{
    Q_OBJECT
public:
    ExecutiveHandler(
        Simulation::Server* server, const QString& account, Contacts::Contacts* contacts, QObject* parent = nullptr);

    // Directory ids of the executives the user assists, and of the user's own assistants.
    QStringList executiveIds() const { return m_Executives; }
    QStringList assistantIds() const { return m_Assistants; }

    // The executive the next call is made on behalf of; null when none is chosen.
    Contacts::IContact* getExecutiveCallContact() const;
    void setExecutiveCallContact(Contacts::IContact* contact);

    // How a call diverted from a contact shows its name and number: "Executive" for one of the
    // user's executives, "Originator" for anyone else.
    QString getNameMode(int contactId) const;
    QString getNumberMode(int contactId) const;

    // The last status of the user's personal assistant that the server reported.
    bool getPersonalAssistantQVIStatus() const { return m_AssistantActive; }
    // Asks the server for it; personalAssistantStatusReceived follows.
    void fetchPersonalAssistantStatus();
    // The server pushes a new status.
    void onPersonalAssistantStatus(bool active);

signals:
    void executiveCallContactChanged();
    void personalAssistantStatusReceived();

private:
    QString modeOf(int contactId) const;

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QPointer<Contacts::Contacts> m_Contacts;
    QStringList m_Executives;
    QStringList m_Assistants;
    QPointer<Contacts::IContact> m_CallContact;
    bool m_AssistantActive = false;
};

} // namespace Controllers
} // namespace Zelcor
