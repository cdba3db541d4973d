#pragma once
// The main window's entry points of the user's own meeting room: the guest link (copied, mailed,
// reset after asking), the invitation, the room's details as a tool tip and the own contact card.

#include <QObject>
#include <QPointer>

#include <functional>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class MyRoomEntries : public QObject
{
    Q_OBJECT

public:
    // What the entries ask of the My Room helper, installed by whoever builds the helper; without
    // them the guest-link entry points log and do nothing.
    struct HelperCalls
    {
        std::function<QObject*(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)> create;
        std::function<void(QObject* helper)> copyInvitation;
        std::function<void(QObject* helper)> emailGuestLink;
        std::function<void(QObject* helper)> getInvitation;
        // The room's details for the own contact; the switches are "empty without a room" and
        // "omit the moderator PIN".
        std::function<QString(Zelcor::Contacts::IContact* own, bool emptyWithoutRoom, bool omitModeratorPin)>
            detailsText;
    };
    static void setHelperCalls(const HelperCalls& calls);

    // `clientConfig` says whether rooms show projects and use the conference service.
    MyRoomEntries(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig,
        QObject* parent);

    bool hasMyRoom() const;
    QString toolTip(Zelcor::Contacts::IContact* own) const;
    void copyGuestLink();
    void emailGuestLink();
    void getInvitation();
    // Asks first; only "Generate New Link" resets the link.
    void resetGuestLink();
    void showOwnContactCard(Zelcor::Contacts::IContact* own);

private:
    // Made by the installed calls on first use, again when it went; this object is its parent.
    void ensureHelperExists();
    bool configFlag(int id) const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    QPointer<QObject> m_MyRoomHelper;
};

} // namespace QML
