#pragma once
// The executives the user assists (an assistant places calls on their behalf), sorted by name.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Models {

class ExecutiveContacts : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace Models
} // namespace Zelcor
