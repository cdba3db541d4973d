/*
 * Keeps the list of call classifications and the one in force, and applies the changes that
 * sessions request. The model holds the current classification as text and derives the checked row
 * from it. The controller passes requests to the model, which accepts only texts in its list, and
 * records the outcome on the server. There is one current classification for all sessions; the
 * session matters only for the record.
 */
#include "zelcor/controllers/security_classification_controller.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

CallClassificationsModel::CallClassificationsModel(QObject* parent)
    : QStringListModel(parent)
{ }

QVariant CallClassificationsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end reads as unchecked, without touching the list.
    if (role == CheckedRole)
        return index.isValid() && index.row() < rowCount() && stringList().at(index.row()) == m_Current;
    return QStringListModel::data(index, role);
}

QHash<int, QByteArray> CallClassificationsModel::roleNames() const
{
    QHash<int, QByteArray> names = QStringListModel::roleNames();
    names.insert(CheckedRole, "checked");
    return names;
}

bool CallClassificationsModel::setCurrent(const QString& classification)
{
    // A text that is not in the list changes nothing, and the earlier choice stays in force.
    const int row = stringList().indexOf(classification);
    if (row < 0)
        return false;
    // The old row has to be looked up before m_Current is overwritten. Both rows are announced, so
    // a view clears the old mark as well as setting the new one.
    const int oldRow = stringList().indexOf(m_Current);
    m_Current = classification;
    if (oldRow >= 0)
        emit dataChanged(index(oldRow), index(oldRow), { CheckedRole });
    emit dataChanged(index(row), index(row), { CheckedRole });
    return true;
}

SecurityClassificationController::SecurityClassificationController(
    Simulation::Server* server, CommsSessionController* sessions, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Model(new CallClassificationsModel(this))
{
    // What the simulated service offers until told otherwise; the first is in force.
    setCallClassifications({ QStringLiteral("Unclassified"), QStringLiteral("Restricted"),
        QStringLiteral("Confidential"), QStringLiteral("Secret") });
    m_Model->setCurrent(QStringLiteral("Unclassified"));
    if (!sessions)
        return;
    auto follow = [this](CommunicationSession* session) {
        connect(
            session, &CommunicationSession::callSecurityClassificationRequested, this,
            [this, session](const QString& classification) { setCurrentCallClassification(session, classification); },
            Qt::UniqueConnection);
    };
    // Sessions that already exist send no sessionCreated, so they are followed here and later ones
    // through the signal.
    for (CommunicationSession* session : sessions->commsList())
        follow(session);
    connect(sessions, &CommsSessionController::sessionCreated, this, follow);
}

void SecurityClassificationController::setCallClassifications(const QStringList& classifications)
{
    // The current text is applied again to the new list, so its mark moves with it: if "Secret"
    // goes from row 3 to row 1, row 1 is checked. If the new list lacks it, no row is checked.
    const QString current = m_Model->current();
    m_Model->setStringList(classifications);
    m_Model->setCurrent(current);
}

bool SecurityClassificationController::setCurrentCallClassification(
    CommunicationSession* session, const QString& classification)
{
    // A request without a session is recorded under the id 0.
    const QVariantMap details { { "session", session ? session->getId() : 0 }, { "classification", classification } };
    if (!m_Model->setCurrent(classification)) {
        ZELCOR_LOG_WARNING << "Call classification not offered: " << classification;
        Simulation::Recorder::recordOn(m_Server, QStringLiteral("call classification refused"), details);
        return false;
    }
    Simulation::Recorder::recordOn(m_Server, QStringLiteral("call classification set"), details);
    return true;
}

} // namespace Controllers
} // namespace Zelcor
