#pragma once
// A call dragged onto a watched colleague in the team telephony window: while the drag hovers
// the colleague it tells whether a drop is allowed; a drop asks "Do you want to transfer A to B?"
// and its "Transfer" button hands the call to the colleague's line. The scene knows it as
// "blfContactsDragDropHandler"; what is dragged is the dragged session's id, or contact ids
// joined by "," (which are refused).

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiHelper;

class BlfContactsDragDropHandler : public QObject
{
    Q_OBJECT
public:
    // transferEnabled: the server allows transfers by drag and drop; without it no drop is allowed.
    BlfContactsDragDropHandler(Zelcor::Sessions::SessionManagerBase* sessionManager, bool transferEnabled,
        CommunicationSessionUiHelper* uiHelper, QObject* parent = nullptr);

    Q_INVOKABLE bool checkDropAllowed(Zelcor::Contacts::IContact* targetContact, const QString& id) const;
    Q_INVOKABLE void handleDrop(Zelcor::Contacts::IContact* targetContact, const QString& id);

    // The address a call is transferred to: the line's address, else the contact's call address.
    static QString transferAddress(const Zelcor::Contacts::IContact* contact);

public slots:
    // "<target contact id>,<dragged session id>"
    void transferButtonClicked(const QString& text);

private:
    Zelcor::Controllers::CommunicationSession* sessionOf(const QString& id) const;
    static bool isTransferable(const Zelcor::Controllers::CommunicationSession* session);
    void askUserToTransfer(Zelcor::Contacts::IContact* targetContact, const QString& id);

    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsSessionController;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    CommunicationSessionUiHelper* m_UiHelper;
    bool m_TransferEnabled;
};

} // namespace Utils
