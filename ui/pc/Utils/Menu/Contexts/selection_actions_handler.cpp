/*
 * Binds the contact actions to the current selection and puts the selection's name into a menu
 * label. A full run of setUpMenuItems empties m_NameNotifiers, handleContext adds a notifier for
 * each contact of a context, and selectionAsString builds the text from that list. A changed name,
 * a full set-up and a language change each emit selectionAsStringChanged, which the label follows.
 * The first set-up happens in create, after construction.
 */
#include "Utils/Menu/Contexts/selection_actions_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "Utils/main_window_interface.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

#include <QEvent>

#include <algorithm>

namespace Utils {

namespace {

const int sNameLimit = 80;

} // namespace

SelectionActionsHandler::SelectionActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
    : ContactActionsHandler(store, layout, parent)
{
    MenuHandler* menuHandler = store ? store->getMenuHandler() : nullptr;
    m_ActiveCommsSource = menuHandler ? menuHandler->getActiveCommsSource() : nullptr;
    if (m_ActiveCommsSource)
        CHECKED_CONNECT(m_ActiveCommsSource.data(), &Zelcor::Actions::Source::actionsChanged, this,
            &SelectionActionsHandler::onActionsChanged);
    Menu::MenuItem* textItem = store ? store->menuItem(MenuBar::TextId::ESelectedContactName) : nullptr;
    if (!textItem)
        return;
    ASSERT_RETURN(m_Layout.countItems(MenuBar::ItemType::EText, MenuBar::TextId::ESelectedContactName) > 0);
    // The label follows the selectionAsString property through its notify signal, so code that
    // changes what the property returns must emit selectionAsStringChanged.
    auto* notifier = new Zelcor::Utils::PropertyNotifier(this, "selectionAsString", QMetaType::QString, textItem);
    new Zelcor::Utils::PropertySetter(textItem, "text", notifier);
}

ContactActionsHandler* SelectionActionsHandler::create(
    MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
{
    // Set-up waits until the object is complete: setUpMenuItems is virtual, and a call from the
    // base constructor would not reach this class's override. With an actions provider the items
    // are set up directly, otherwise by binding the contacts source.
    auto* handler = new SelectionActionsHandler(store, layout, parent);
    if (store && store->getActionsProvider()) {
        handler->setUpMenuItems(false);
        return handler;
    }
    MenuHandler* menuHandler = store ? store->getMenuHandler() : nullptr;
    QObject* source = menuHandler ? menuHandler->getContactsSource() : nullptr;
    // The handler is returned even so, not yet bound to a source; the caller gets an object on
    // each path.
    if (!source) {
        LOG_ERROR << Q_FUNC_INFO << "condition: ( menuHandler ? menuHandler->getContactsSource() : nullptr ) failed";
        return handler;
    }
    handler->onSourceChanged(source);
    return handler;
}

void SelectionActionsHandler::setUpMenuItems(bool groupsOnly)
{
    // Set before the base class does its part. Without an active communications source the flag
    // keeps its value.
    if (m_ActiveCommsSource)
        m_ActionsEnabled = m_ActiveCommsSource->getSources().isEmpty();
    // handleContext only appends, so a full set-up has to start from an empty list or the label
    // would keep names of the former selection. A groups-only run leaves names and label alone.
    if (!groupsOnly)
        m_NameNotifiers.clear();
    ContactActionsHandler::setUpMenuItems(groupsOnly);
    if (!groupsOnly)
        emit selectionAsStringChanged();
}

bool SelectionActionsHandler::handleContext(const ContactContext& context)
{
    const bool result = ContactActionsHandler::handleContext(context);
    // A refused context adds no names, unless it has no contacts at all: then one notifier on a
    // null object still records the type, and false is returned all the same.
    if (!result && !context.contacts.isEmpty())
        return false;
    // A history entry without contact (the user's own room) still names its kind.
    const QList<QObject*> objects = context.contacts.isEmpty() ? QList<QObject*> { nullptr } : context.contacts;
    for (QObject* object : objects) {
        // Made without a parent, so the shared pointers own it: clearing m_NameNotifiers deletes
        // it and ends its connection.
        QSharedPointer<Zelcor::Utils::PropertyNotifier> notifier(
            new Zelcor::Utils::PropertyNotifier(object, "name", QMetaType::QString, nullptr));
        // Read back by selectionAsString to tell a room or group chat from plain contacts.
        notifier->setProperty("context", context.type);
        CHECKED_CONNECT(notifier.data(),
            static_cast<void (Zelcor::Utils::PropertyNotifier::*)(const QString&)>(
                &Zelcor::Utils::PropertyNotifier::changed),
            this, [this]() { emit selectionAsStringChanged(); });
        m_NameNotifiers.append(notifier);
    }
    return result;
}

QString SelectionActionsHandler::selectionAsString() const
{
    // A selection not made of contact sources alone starts as mixed, but a single name or a single
    // source takes the type stored with its first name. One group chat source with three people
    // thus reads "Group Chat". What stays mixed collects no names and ends as "No contact(s)
    // selected".
    int kind = hasOnlyContactSources() ? EContacts : EMixed;
    if (kind == EMixed && (m_NameNotifiers.size() == 1 || (getSources().size() == 1 && !m_NameNotifiers.isEmpty())))
        kind = m_NameNotifiers.first()->property("context").toInt();
    QStringList names;
    if (kind != EMixed) {
        for (const auto& notifier : m_NameNotifiers)
            names.append(notifier->getAsString());
        // Sorted so that the text does not depend on the order of selection: Carl, Alice and Bob
        // give "Alice and 2 others".
        std::sort(names.begin(), names.end());
    }
    QString text = tr("No contact(s) selected");
    if (!names.isEmpty())
        text = MenuBarHandler::limitTextLength(names.first(), sNameLimit, 0);
    switch (kind) {
    case ERoom:
        return text.isEmpty() ? tr("My Room") : tr("%1's Room").arg(text);
    case EGroupChat:
        return tr("Group Chat");
    default:
        break;
    }
    // Each name is limited with the other's length passed along; text has been through the limit
    // once already, so the second name is measured against the limited first.
    if (names.size() == 2)
        return tr("%1 and %2")
            .arg(MenuBarHandler::limitTextLength(text, sNameLimit, names.at(1).length()),
                MenuBarHandler::limitTextLength(names.at(1), sNameLimit, text.length()));
    if (names.size() >= 3)
        return tr("%1 and %2 others").arg(text).arg(names.size() - 1);
    if (names.size() == 1)
        return text;
    return tr("No contact(s) selected");
}

void SelectionActionsHandler::onWindowChanged(const QObject* window)
{
    // A message window coming up leaves the bindings as they are. Any other window that is not a
    // main window, or null, unbinds the source.
    if (qobject_cast<const Dialogs::MessageWindow*>(window))
        return;
    const auto* mainWindow = qobject_cast<MainWindowInterface*>(window);
    onSourceChanged(mainWindow ? mainWindow->getContactSourceComposite() : nullptr);
}

bool SelectionActionsHandler::event(QEvent* event)
{
    // The label's fixed words come from tr, so it has to be read again in the new language.
    if (event->type() == QEvent::LanguageChange)
        emit selectionAsStringChanged();
    return ContactActionsHandler::event(event);
}

} // namespace Utils
