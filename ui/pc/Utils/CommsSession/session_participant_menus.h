#pragma once
// The participant menus of a session (the user's own entry, a selection of others) and the hover
// card over its participants. The menus open in the window that shows the session; the card is
// a window of its own, made when a participant is first hovered.

#include "Utils/Menu/Model/menu_model.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

namespace Providers {
class Factory;
}
namespace QML {
class ContactMouseOver;
}
namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class SessionParticipants;
class TabData;

class SessionParticipantMenus : public QObject
{
    Q_OBJECT
public:
    // `tab` shows the session and is this object's parent.
    SessionParticipantMenus(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
        SessionParticipants* participants, Providers::Factory* factory);
    // The hover card is a window of its own, not a child.
    ~SessionParticipantMenus() override;

    void showOwnParticipantPopupMenu(QPoint pos);
    void showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos);
    // Only over the focused window that shows the session.
    void showParticipantMouseOver(const QVariant& participant);
    // Hides the hover card unless the pointer is on it.
    void hideParticipantMouseOver();
    // Made on first use (null without a provider factory).
    QML::ContactMouseOver* contactMouseOver();

signals:
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel);
    void aboutToOpenOwnParticipantPopupMenu();

private:
    TabData* m_Tab;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    SessionParticipants* m_Participants;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QML::ContactMouseOver* m_ContactMouseOver = nullptr;
};

} // namespace Utils
