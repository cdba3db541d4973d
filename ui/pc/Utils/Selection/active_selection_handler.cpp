/*
 * Narrows the shared selection logic to rows that carry a communication session. The base class
 * collects the selected objects through SessionRole, and the methods here cast each one to a
 * session and go on to its contact, skipping whatever fails on the way. A separate lookup checks
 * the first row's session and selects that row through the base class's select().
 */
#include "Utils/Selection/active_selection_handler.h"

#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QAbstractItemModel>

namespace Utils {
namespace {

constexpr int activeCommunicationKind = 2;
constexpr int callStateToSelect = 3;

} // namespace

ActiveSelectionHandler::ActiveSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{ }

QList<QObject*> ActiveSelectionHandler::selectionAsContacts() const
{
    QList<QObject*> contacts;
    for (QObject* object : selection()) {
        auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(object);
        QObject* contact = session ? session->getContact() : nullptr;
        // Two selected sessions may lead to the same contact, so the base class's check for
        // repeated sessions is not enough and contacts are compared again here.
        if (contact && !contacts.contains(contact))
            contacts.append(contact);
    }
    return contacts;
}

void ActiveSelectionHandler::activeSelectionSessionLookup()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    ASSERT_RETURN(model());
    // Row 0 is the one row examined; a matching call further down the list is not searched for.
    const QModelIndex first = model()->index(0, 0);
    if (!first.isValid())
        return;
    auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(first.data(SessionRole).value<QObject*>());
    if (!session || !session->callActive() || !session->getCall()
        || session->getCall()->getCallState() != callStateToSelect)
        return;
    LOG_INFO << "Found comm session to be selected!";
    select(first.row(), Qt::ControlModifier);
    // This call settles the result: it clears whatever the Ctrl toggle left, keeps row 0 as the
    // sole selection and sets lastModifiers() to 0.
    select(first.row(), 0);
}

QString ActiveSelectionHandler::selectionAsString()
{
    QString text;
    for (QObject* object : selection()) {
        auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(object);
        const Zelcor::Contacts::IContact* contact = session ? session->getContact() : nullptr;
        if (!contact)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        // Ids are not compared here, unlike in selectionAsContacts(): two selected sessions with
        // contact 7 give "7,7".
        text += QString::number(contact->id());
    }
    return text;
}

int ActiveSelectionHandler::objectRole() const
{
    return SessionRole;
}

bool ActiveSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return index.data(RowKindRole).toInt() == activeCommunicationKind;
}

} // namespace Utils
