#pragma once
// The security classifications the service offers for calls, as a list model the menus show: the
// display role is a classification's text, CheckedRole whether it is the current one. A session's
// choice reaches the service through setCurrentCallClassification, which moves the check.

#include <QPointer>
#include <QStringList>
#include <QStringListModel>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Controllers {

class CommunicationSession;
class CommsSessionController;

class CallClassificationsModel : public QStringListModel
{
    Q_OBJECT
public:
    enum { CheckedRole = Qt::UserRole + 100 };

    explicit CallClassificationsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString current() const { return m_Current; }
    // Checks the row with that text; false (and nothing changes) for a text not in the list.
    bool setCurrent(const QString& classification);

private:
    QString m_Current;
};

class SecurityClassificationController : public QObject
{
    Q_OBJECT
public:
    // The service's classifications; each session's choice is followed from its announcement on.
    SecurityClassificationController(Simulation::Server* server, CommsSessionController* sessions, QObject* parent);

    QStringListModel* getCallClassificationsModel() const { return m_Model; }

    // The list the service offers now; the current choice stays when it is still offered.
    void setCallClassifications(const QStringList& classifications);
    // A session's choice, recorded as "call classification set"; a text the service does not
    // offer is refused and recorded as "call classification refused".
    bool setCurrentCallClassification(CommunicationSession* session, const QString& classification);

private:
    QPointer<Simulation::Server> m_Server;
    CallClassificationsModel* m_Model;
};

} // namespace Controllers
} // namespace Zelcor
