/*
 * Each communication UI data object gets one menu entry, and m_Entries maps the object to it.
 * Construction, a new session and new UI data all end in createMenuItem, which ignores objects it
 * already knows, so their order does not matter. Sub-menus are attached later by fillEntries, when
 * the menu is about to show. The end of a session and the destruction of its UI data both lead to
 * removeMenuItem. m_HadEntries follows whether the map is filled and drives the section title,
 * which a property notifier carries to the label.
 */
#include "Utils/Menu/Contexts/current_communications_handler.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/utils/property_setter.h"

#include <QEvent>

namespace Utils {

using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;

CurrentCommunicationsHandler::CurrentCommunicationsHandler(Menu::MenuModel* menu, MenuActionStore* store,
    CommunicationsWindowManager* commsWindowManager, CommsSessionController* commsSessionCtrl, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_CommsWindowManager(commsWindowManager)
{
    LOG_INFO << static_cast<const void*>(this);
    ASSERT_RETURN(m_CommsWindowManager);
    ASSERT_RETURN(commsSessionCtrl);
    // UI data that existed before this handler was announced to nobody here, so it is picked up by
    // hand; later arrivals come through the signals connected below.
    const QList<CommunicationSessionUiData*> uiDatas = m_CommsWindowManager->getCommsUiDatas();
    for (CommunicationSessionUiData* uiData : uiDatas)
        createMenuItem(uiData);
    CHECKED_CONNECT(commsSessionCtrl, &CommsSessionController::sessionCreated, this,
        &CurrentCommunicationsHandler::onSessionCreated);
    // A session's UI data may be made after the session was announced.
    CHECKED_CONNECT(m_CommsWindowManager.data(), &CommunicationsWindowManager::commsUiDataCreated, this,
        &CurrentCommunicationsHandler::onCommsUiDataCreated);
    if (m_Menu)
        CHECKED_CONNECT(m_Menu.data(), &Menu::MenuModel::aboutToShow, this, &CurrentCommunicationsHandler::fillEntries);

    // Without a label the handler still keeps its entries; only the title binding and the language
    // subscription are left out.
    Menu::MenuItem* label = store ? store->menuItem(MenuBar::TextId::EActiveCommunications) : nullptr;
    if (!label)
        return;
    // The binding works by property name: "sectionTitle" must match the Q_PROPERTY, and
    // sectionTitleChanged must be emitted whenever the text would differ, or the label goes stale.
    auto* notifier = new Zelcor::Utils::PropertyNotifier(this, "sectionTitle", QMetaType::QString, label);
    new Zelcor::Utils::PropertySetter(label, "text", notifier);
    // Qt does not send LanguageChange to plain QObjects by itself; this subscription is what
    // brings it to event().
    QObjectLanguageChange::Subscribe(this);
}

CurrentCommunicationsHandler::~CurrentCommunicationsHandler()
{
    LOG_INFO << static_cast<const void*>(this);
}

QString CurrentCommunicationsHandler::sectionTitle() const
{
    return m_HadEntries ? tr("Active communications") : tr("No active communications");
}

// Walks the menu rather than m_Entries because a QHash has no useful order. Menu items that are
// not session entries, such as the label, match nothing and are skipped.
QList<Menu::MenuItem*> CurrentCommunicationsHandler::entries() const
{
    QList<Menu::MenuItem*> result;
    if (!m_Menu)
        return result;
    for (Menu::MenuItem* item : m_Menu->getMenuItems()) {
        for (const QPointer<Menu::MenuItem>& entry : m_Entries) {
            if (entry == item)
                result.append(item);
        }
    }
    return result;
}

void CurrentCommunicationsHandler::onSessionCreated(CommunicationSession* sess)
{
    LOG_INFO << "session: " << static_cast<const void*>(sess);
    ASSERT_RETURN(m_CommsWindowManager);
    if (sess)
        CHECKED_CONNECT(
            sess, &CommunicationSession::aboutToBeDestroyed, this, &CurrentCommunicationsHandler::onSessionDestroyed);
    CommunicationSessionUiData* uiData = m_CommsWindowManager->getCommsUiDataForSession(sess);
    // Without UI data yet, the entry follows when the window manager makes it.
    if (uiData)
        createMenuItem(uiData);
}

void CurrentCommunicationsHandler::onSessionDestroyed()
{
    // sender() is set only while a signal is being delivered; a direct call of this slot would get
    // null and remove nothing.
    auto* session = qobject_cast<CommunicationSession*>(sender());
    LOG_INFO << "session: " << static_cast<const void*>(session);
    // A session that ends takes its entry with it, even while its UI data lingers.
    if (session && m_CommsWindowManager)
        removeMenuItem(m_CommsWindowManager->getCommsUiDataForSession(session));
}

// By the time QObject::destroyed arrives, the derived part of the object is gone. The pointer
// therefore serves only as a hash key, which is why m_Entries is keyed by QObject* and nothing is
// cast here.
void CurrentCommunicationsHandler::onCommsUiDataDestroyed()
{
    LOG_INFO << "ui data: " << static_cast<const void*>(sender());
    removeMenuItem(sender());
}

void CurrentCommunicationsHandler::onCommsUiDataCreated(CommunicationSessionUiData* commsUiData)
{
    if (commsUiData && !m_Entries.contains(commsUiData))
        createMenuItem(commsUiData);
}

void CurrentCommunicationsHandler::createMenuItem(CommunicationSessionUiData* commsUiData)
{
    ASSERT_RETURN(m_Menu);
    ASSERT_RETURN(commsUiData);
    // A second pass for the same object would connect destroyed twice and put a second entry in
    // the menu, while the map could remember only one of them.
    if (m_Entries.contains(commsUiData))
        return;
    ASSERT_RETURN(commsUiData->getMenuBarHandler());
    CHECKED_CONNECT(commsUiData, &QObject::destroyed, this, &CurrentCommunicationsHandler::onCommsUiDataDestroyed);

    Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
    m_Entries.insert(commsUiData, entry);
    QPointer<CommunicationSessionUiData> uiData(commsUiData);
    auto* functor = new Functor(
        [entry, uiData]() {
            // The title is cut to TitleLimit before it is made literal, so whatever the escaping
            // adds neither counts against the limit nor gets cut in half.
            if (uiData)
                entry->setText(
                    ActionsHelper::literalMenuText(MenuBarHandler::limitTextLength(uiData->getTitle(), TitleLimit, 0)));
        },
        entry);
    CHECKED_CONNECT(commsUiData, &TabData::titleChanged, functor, &Functor::exec);
    // titleChanged reports later changes only; without this first run the entry would keep the
    // empty text it was created with.
    functor->exec();
    // The session's Communication menu becomes the sub-menu when the Conversations menu opens.
    m_Menu->addMenuItem(entry, -1);
    // Only the step from no entries to one changes the title; a second or third entry emits
    // nothing.
    if (!m_HadEntries) {
        m_HadEntries = true;
        emit sectionTitleChanged();
    }
}

void CurrentCommunicationsHandler::fillEntries()
{
    // The keys are copied first because removeMenuItem below changes m_Entries, which would
    // invalidate an iterator over the hash itself.
    const QList<QObject*> uiDatas = m_Entries.keys();
    for (QObject* uiData : uiDatas) {
        Menu::MenuItem* entry = m_Entries.value(uiData);
        // An entry that has its sub-menu is left alone, so repeated openings of the menu do not
        // repeat the look-up.
        if (!entry || entry->getMenuModel())
            continue;
        // The downcast holds because createMenuItem inserts only CommunicationSessionUiData
        // objects, and a destroyed one has its key removed at once. A session that yields no menu
        // loses its entry.
        if (Menu::MenuModel* communication = communicationMenu(static_cast<CommunicationSessionUiData*>(uiData)))
            entry->setMenuModel(communication);
        else
            removeMenuItem(uiData);
    }
}

Menu::MenuModel* CurrentCommunicationsHandler::communicationMenu(CommunicationSessionUiData* commsUiData)
{
    MenuBarHandler* handler = commsUiData->getMenuBarHandler();
    ASSERT_RETURN_VALUE(handler, nullptr);
    // The look-up builds the session's menu bar when nothing has needed it yet.
    Menu::MenuItem* commsMenuItem = handler->menuItem(MenuBar::MenuId::ECommunication);
    ASSERT_RETURN_VALUE(commsMenuItem, nullptr);
    return commsMenuItem->getMenuModel();
}

void CurrentCommunicationsHandler::removeMenuItem(QObject* commsUiData)
{
    // take() gives a null pointer for an unknown key, so a repeated call does no harm: when a
    // session ends its entry goes, and the later destruction of its UI data finds nothing left to
    // remove.
    const QPointer<Menu::MenuItem> entry = m_Entries.take(commsUiData);
    if (entry) {
        // The sub-menu is the session's own and stays with it.
        entry->setMenuModel(nullptr);
        if (m_Menu)
            m_Menu->removeMenuItem(entry.data());
        // Deletion waits for the event loop, as this can run from within the menu's own
        // aboutToShow signal.
        entry->deleteLater();
    }
    // Tested outside the block above, so that a key whose menu item was already deleted elsewhere
    // still counts as the last one leaving.
    if (m_HadEntries && m_Entries.isEmpty()) {
        m_HadEntries = false;
        emit sectionTitleChanged();
    }
}

bool CurrentCommunicationsHandler::event(QEvent* event)
{
    // The state is the same but tr() now gives other words, so the title is announced as changed.
    if (event->type() == QEvent::LanguageChange)
        emit sectionTitleChanged();
    return QObject::event(event);
}

} // namespace Utils
