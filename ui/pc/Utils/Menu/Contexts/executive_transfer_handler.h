#pragma once
// The executives block of a communication's "Transfer To" menu: during a call diverted from an
// executive, one entry per executive but the one the call came from; triggering an entry
// transfers the call to that executive.

#include "Utils/Menu/Contexts/executive_handler_base.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace MediaEngine {
class CallBasePtr;
}
} // namespace Zelcor

namespace Utils {

class ExecutiveTransferHandler : public ExecutiveHandlerBase
{
    Q_OBJECT
public:
    ExecutiveTransferHandler(MenuActionStore* store, QAbstractItemModel* model,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Zelcor::Controllers::CommunicationSession* session, Menu::MenuModel* menu, QObject* parent);
    ~ExecutiveTransferHandler() override;

    // The executive an executive call was diverted from, as a contact; null for any other call.
    static Zelcor::Contacts::IContact* divertedFrom(const Zelcor::MediaEngine::CallBasePtr* call,
        const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts);

protected:
    Menu::MenuItem* createMenuItem(Zelcor::Contacts::IContact* contact, int index) override;

protected slots:
    void modelUpdated() override;

private:
    // Where the entry of model row `index` goes: before the next executive's entry, after the
    // previous one's, or else directly above the menu's first separator.
    int insertRow(int index) const;

    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
};

} // namespace Utils
