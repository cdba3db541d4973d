#pragma once
// The grouped contact list sorted: groups keep their order, contacts sort by the user's name
// choice; the session's sort and language changes sort again.

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Models {

class ContactSource;

class ContactGroupSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ContactGroupSortProxy(Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    QString primarySortField() const { return m_PrimarySortField; }
    // Reads the user's choice again and sorts by it.
    void updatePrimarySortField();

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The source model as a contact source, looked up once.
    const ContactSource* m_Source = nullptr;
    QPointer<Sessions::SessionManagerBase> m_Session;
    QString m_PrimarySortField;
};

} // namespace Models
} // namespace Zelcor
