#pragma once
// The title of a session's tab: a one-to-one session is named by its party (the executive and the
// transfer forms included), or by the address while no contact is known; rooms, groups and
// broadcasts by the form the session's UI helper composes.

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class TabData;

class SessionTitle : public QObject
{
    Q_OBJECT
public:
    // `tab` gets the title and is this object's parent.
    SessionTitle(TabData* tab, Zelcor::Controllers::CommunicationSession* session, Providers::Factory* factory);

    // The session's party changed: its name is followed from now on. Returns the party, null
    // while the session has none.
    Zelcor::Contacts::IContact* followContact();

public slots:
    // The tab's title again, from the session's party as it is now.
    void contactNameChanged();
    void setRoomTitle();

private:
    // The one-to-one title: the party's name, the executive form, the transfer form.
    QString oneToOneTitle(Zelcor::Contacts::IContact* contact) const;

    TabData* m_Tab;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Providers::Factory> m_ProvidersFactory;
    // The contact whose name the title follows (connected once).
    QPointer<Zelcor::Contacts::IContact> m_Contact;
};

} // namespace Utils
