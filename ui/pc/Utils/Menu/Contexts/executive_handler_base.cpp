/*
 * Model signals drive a list whose positions equal the model's rows, and the list in turn drives
 * the menu. For each new row the subclass builds and places the item in createMenuItem, and this
 * class then gives it its name and stores the pair. A layout change is handled as a full reset,
 * since rows may have moved anywhere. modelUpdated runs once per batch, when the list is complete
 * again.
 */
#include "Utils/Menu/Contexts/executive_handler_base.h"

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/utils/property_notifier.h"

#include <QAbstractItemModel>

namespace Utils {

ExecutiveHandlerBase::ExecutiveHandlerBase(
    MenuActionStore* store, QAbstractItemModel* model, Menu::MenuModel* menu, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Model(model)
    , m_Menu(menu)
{
    ASSERT_RETURN(model);
    ASSERT_RETURN(menu);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &ExecutiveHandlerBase::onRowsInserted);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, &ExecutiveHandlerBase::onRowsRemoved);
    CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &ExecutiveHandlerBase::onModelReset);
    CHECKED_CONNECT(model, &QAbstractItemModel::layoutChanged, this, &ExecutiveHandlerBase::onModelReset);
    // The first fill needs createMenuItem and modelUpdated, which are pure virtual here and cannot
    // be reached from this constructor. Queuing the call lets the subclass finish constructing;
    // calling by name requires onModelReset to stay a slot.
    if (!QMetaObject::invokeMethod(this, "onModelReset", Qt::QueuedConnection))
        LOG_ERROR << "QMetaObject::invokeMethod( this, \"onModelReset\", Qt::QueuedConnection ) failed";
}

QList<Menu::MenuItem*> ExecutiveHandlerBase::getMenuItems() const
{
    QList<Menu::MenuItem*> items;
    for (const Entry& entry : m_Entries) {
        if (entry.second)
            items.append(entry.second);
    }
    return items;
}

// Null means either that the contact is unknown or that its row has no entry.
Menu::MenuItem* ExecutiveHandlerBase::getMenuItem(const QObject* contact) const
{
    for (const Entry& entry : m_Entries) {
        if (entry.first && entry.first.data() == contact)
            return entry.second;
    }
    return nullptr;
}

void ExecutiveHandlerBase::onRowsInserted(const QModelIndex& parent, int start, int end)
{
    Q_UNUSED(parent)
    ASSERT_RETURN(m_Model);
    // Rows are taken in rising order, so each slot lands at its final place: inserting rows 1 to 2
    // into A, B gives A, x, y, B.
    for (int row = start; row <= end; ++row) {
        QObject* object = m_Model->index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>();
        auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object);
        Menu::MenuItem* item = contact ? createMenuItem(contact, row) : nullptr;
        if (item) {
            // The entry reads the executive's name as it changes; an "&" in it is shown as it is.
            auto* notifier = new Zelcor::Utils::PropertyNotifier(contact, "name", QMetaType::QString, item);
            // The notifier signals later changes only, so the present name is set by hand.
            item->setText(ActionsHelper::literalMenuText(notifier->getAsString()));
            // With the item as context the connection ends when the item is destroyed, which keeps
            // the captured raw pointer valid.
            CHECKED_CONNECT(notifier,
                static_cast<void (Zelcor::Utils::PropertyNotifier::*)(const QString&)>(
                    &Zelcor::Utils::PropertyNotifier::changed),
                item, [item](const QString& name) { item->setText(ActionsHelper::literalMenuText(name)); });
            LOG_DEBUG << "Adding ( " << static_cast<const void*>(item) << ") row: " << row;
        }
        // The slot is added even when item is null, to keep later rows aligned. The bound covers
        // rows that arrive before the queued first fill, when the list is still short; that fill
        // then rebuilds everything.
        m_Entries.insert(qBound(0, row, m_Entries.size()), Entry(contact, item));
    }
    modelUpdated();
}

void ExecutiveHandlerBase::onRowsRemoved(const QModelIndex& parent, int start, int end)
{
    Q_UNUSED(parent)
    QList<Entry> removed;
    // Going from the end keeps the lower rows in place while slots are taken out. Removing rows 1
    // to 2 from A, B, C, D takes C, then B, and prepending restores the order B, C.
    for (int row = end; row >= start; --row) {
        if (row >= 0 && row < m_Entries.size())
            removed.prepend(m_Entries.takeAt(row));
    }
    // Cuts every connection from the contact to this handler, including those a subclass made;
    // otherwise a contact that returns would be connected twice.
    for (const Entry& entry : qAsConst(removed)) {
        if (entry.first)
            entry.first->disconnect(this);
        if (!entry.second)
            continue; // a row that had no entry
        LOG_DEBUG << "Removing ( " << static_cast<const void*>(entry.second.data()) << ")";
        if (m_Menu)
            m_Menu->removeMenuItem(entry.second.data());
    }
    modelUpdated();
}

void ExecutiveHandlerBase::onModelReset()
{
    LOG_INFO << "entries: " << m_Entries.size();
    // The model already holds its new rows here, so the old entries are found through the list
    // alone, before it is cleared.
    for (const Entry& entry : qAsConst(m_Entries)) {
        if (entry.first)
            entry.first->disconnect(this);
        if (entry.second && m_Menu)
            m_Menu->removeMenuItem(entry.second.data());
    }
    m_Entries.clear();
    const int rows = m_Model ? m_Model->rowCount() : 0;
    // onRowsInserted calls modelUpdated itself, so only an empty model needs the direct call.
    if (rows > 0)
        onRowsInserted(QModelIndex(), 0, rows - 1);
    else
        modelUpdated();
}

} // namespace Utils
