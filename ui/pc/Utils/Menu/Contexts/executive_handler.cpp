/*
 * Adds a single check mark to the menu entries that the base class creates per model row. The mark
 * is derived from the contact held by the notifier, and is set again when that contact changes,
 * when the menu is triggered and after a model reset. The base calls createMenuItem for each
 * contact and modelUpdated after each batch, where the number of entries decides whether the
 * sub-menu shows.
 */
#include "Utils/Menu/Contexts/executive_handler.h"

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/property_notifier.h"

#include <QEvent>

namespace Utils {

ExecutiveHandler::ExecutiveHandler(MenuActionStore* store, QAbstractItemModel* model,
    Zelcor::Utils::PropertyNotifier* execContactNotifier, Menu::MenuModel* menu, QObject* parent)
    : ExecutiveHandlerBase(store, model, menu, parent)
    , m_ExecContactNotifier(execContactNotifier)
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
    QObjectLanguageChange::Subscribe(this);
    ASSERT_RETURN(execContactNotifier);
    // The cast picks the overload of changed that carries a QObject*; the base class uses the
    // QString one for names.
    CHECKED_CONNECT(execContactNotifier,
        static_cast<void (Zelcor::Utils::PropertyNotifier::*)(QObject*)>(&Zelcor::Utils::PropertyNotifier::changed),
        this, &ExecutiveHandler::onExecutiveContactChanged);
    ASSERT_RETURN(menu);
    // An entry checks itself when chosen; the current identity decides the marks (choosing the
    // checked one again changes nothing and must leave it checked).
    CHECKED_CONNECT(menu, &Menu::MenuModel::triggered, this, [this]() {
        onExecutiveContactChanged(m_ExecContactNotifier ? m_ExecContactNotifier->getAsObject() : nullptr);
    });
    // Entries are placed by counting from the label, so the label must be at position 0 and alone.
    // The base class queues its first fill, so no entry exists yet; a mismatch is only logged.
    if (store) {
        if (menu->indexOf(store->menuItem(MenuBar::TextId::ECallAs)) != 0)
            LOG_ERROR << "menu->indexOf( getActionStore().getMenuItem( MenuBar::TextId::ECallAs )) == 0 failed";
    }
    if (menu->rowCount() != 1)
        LOG_ERROR << "menu->rowCount() == 1 failed";
    setExecutiveLabelText();
}

ExecutiveHandler::~ExecutiveHandler()
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
}

void ExecutiveHandler::setExecutiveLabelText()
{
    Menu::MenuItem* label = getActionStore() ? getActionStore()->menuItem(MenuBar::TextId::ECallAs) : nullptr;
    ASSERT_RETURN(label);
    label->setText(tr("Call As:"));
}

bool ExecutiveHandler::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setExecutiveLabelText();
    return ExecutiveHandlerBase::event(event);
}

// Model row 0 goes to menu position 1, because the label holds 0. Rows without an entry can leave
// the menu shorter than the model, so the position is capped: row 3 with only the label present
// goes to 1.
Menu::MenuItem* ExecutiveHandler::createMenuItem(Zelcor::Contacts::IContact* contact, int index)
{
    ASSERT_RETURN_VALUE(contact, nullptr);
    ASSERT_RETURN_VALUE(menu(), nullptr);
    // The contact's id is announced with its other details.
    CHECKED_CONNECT(contact, &Zelcor::Contacts::IContact::modified, this, &ExecutiveHandler::onContactIdChanged);
    Menu::MenuItem* item = menu()->createMenuItem(QString());
    item->setIsCheckable(true);
    item->setData(contact->id());
    // Below the label.
    menu()->addMenuItem(item, qMin(index + 1, menu()->rowCount()));
    return item;
}

void ExecutiveHandler::modelUpdated()
{
    Menu::MenuItem* subMenu
        = getActionStore() ? getActionStore()->menuItem(MenuBar::MenuId::EExecutiveAssistant) : nullptr;
    AggregationEnabler* aggregator = subMenu ? subMenu->getAggregator() : nullptr;
    ASSERT_RETURN(aggregator);
    // One identity alone leaves nothing to choose.
    aggregator->setVisibleBySender(getMenuItems().size() > 1, this);
}

// A reset replaces every entry with a new one that has no mark, so the mark must be set again
// afterwards. The queued first fill comes through here too.
void ExecutiveHandler::onModelReset()
{
    ExecutiveHandlerBase::onModelReset();
    onExecutiveContactChanged(m_ExecContactNotifier ? m_ExecContactNotifier->getAsObject() : nullptr);
}

// The test for null matters: a null contact would otherwise equal each slot whose contact has been
// destroyed and check its entry. As written, null clears all marks.
void ExecutiveHandler::onExecutiveContactChanged(QObject* contact)
{
    for (const Entry& entry : entries()) {
        if (entry.second)
            entry.second->setIsChecked(contact && entry.first.data() == contact);
    }
}

void ExecutiveHandler::onContactIdChanged()
{
    auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(sender());
    ASSERT_RETURN(contact);
    Menu::MenuItem* menuItem = getMenuItem(contact);
    ASSERT_RETURN(menuItem);
    // The signal covers other details as well, so most of the work is skipped when the id stored
    // in the entry is still right.
    if (menuItem->getData().toInt() == contact->id())
        return;
    LOG_DEBUG << "Contact ID updated: " << contact->id();
    menuItem->setData(contact->id());
}

} // namespace Utils
