#pragma once
// Selection of the contact lists: every row may be selected, rows hold contacts.

#include "Utils/Selection/selection_handler_base.h"
#include "zelcor/utils/shared_pointer.h"

namespace Zelcor {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
} // namespace Zelcor

namespace Utils {

class ContactSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    static constexpr int ContactRole = 325;

    ContactSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent = nullptr);

    // The selected contacts the user may remove (not read-only), each once.
    QList<Zelcor::Contacts::IContact*> selectedContacts() const;

public slots:
    // Identifiers of the stored copies of the selected contacts, joined by ",".
    QString selectionAsString() override;
    int objectRole() const override { return ContactRole; }
    bool isSelectable(const QModelIndex&) const override { return true; }

private:
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
};

} // namespace Utils
