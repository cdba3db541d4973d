#pragma once
// One communication session: call, chat or meeting.

#include "zelcor/contacts/icontact.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {

class CommunicationSession : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationSession(QObject* parent = nullptr)
        : QObject(parent)
    { }

    // The remote party (null when unknown), whether a call runs and that call (null when none).
    Contacts::IContact* getContact() const { return m_Contact.data(); }
    void setContact(Contacts::IContact* contact) { m_Contact = contact; }
    bool callActive() const { return m_CallActive; }
    void setCallActive(bool active) { m_CallActive = active; }
    MediaEngine::CallBasePtr* getCall() const { return m_Call.data(); }
    void setCall(MediaEngine::CallBasePtr* call) { m_Call = call; }

private:
    QPointer<Contacts::IContact> m_Contact;
    bool m_CallActive = false;
    QPointer<MediaEngine::CallBasePtr> m_Call;
};

} // namespace Controllers
} // namespace Zelcor
