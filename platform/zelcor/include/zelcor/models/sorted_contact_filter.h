#pragma once
// The stored contacts whose name holds a typed text, in the order the contact lists sort them.
// For a large list the order is made on a worker from a copy of the contacts' sort keys (copied
// in slices), and then kept as contacts come, go and are renamed; a new text is matched on a
// worker too, against that order, and its rows reach the views in one layout change. So neither
// typing nor clearing a search sorts or walks a large roster on the GUI thread. The worker sees
// copies only, never a contact object. A small list is sorted and matched at once.

#include "zelcor/models/contact_source.h"

#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <vector>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Models {

class ContactListModel;

class SortedContactFilter : public QAbstractListModel, public ContactSource
{
    Q_OBJECT
public:
    using Rows = QVector<const Contacts::IContact*>;

    explicit SortedContactFilter(Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~SortedContactFilter() override;

    // The contacts to filter; their order is made at once, off this thread.
    void setSourceModel(ContactListModel* model);
    ContactListModel* sourceModel() const { return m_Source.data(); }
    // Rows whose name holds `text`, without regard to case; every row for an empty text.
    void setFilterText(const QString& text);
    QString filterText() const { return m_Text; }
    // Reads the user's sort choice again; sorts again when it changed.
    void updatePrimarySortField();
    // Sorts again (the reading-aid choice changed the keys).
    void sortAgain();
    // True while an order or a text's rows are being made.
    bool isBusy() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

signals:
    // The rows of the current text are shown.
    void filtered();

private:
    struct Sorted
    {
        Rows order;
        QVector<QString> names;
    };

    struct SortEntry;

    void startSort();
    // Copies the keys of the next slice of rows; the last slice hands the copies to a worker.
    void copySortKeys();
    void takeSorted();
    void applySorted(Sorted sorted);
    static Sorted sortedOf(std::vector<SortEntry> entries, bool byLast);
    static Rows matching(const Rows& order, const QVector<QString>& names, const QString& text);
    void startFilter();
    void takeFiltered();
    void showFiltered(const Rows& rows);
    void showRows(const Rows& rows);
    bool matches(const Contacts::IContact* contact) const;
    bool lessThan(const Contacts::IContact* a, const Contacts::IContact* b) const;
    void insertContact(const Contacts::IContact* contact);
    void removeContact(const Contacts::IContact* contact);
    void contactChanged(const Contacts::IContact* contact);
    void updateShownRow(const Contacts::IContact* contact);
    void setSourceModelAgain();
    void onSourceRowsInserted(int first, int last);
    void onSourceRowsAboutToBeRemoved(int first, int last);
    // Many rows going at once (the roster cleared): one walk of the order and of the rows.
    void removeMany(int first, int last);
    void onSourceDataChanged(int first, int last);

    QPointer<Sessions::SessionManagerBase> m_Session;
    QPointer<ContactListModel> m_Source;
    QString m_PrimarySortField;
    QString m_Text;
    // Every contact of the source in order, with its name, once sorted.
    Rows m_Order;
    QVector<QString> m_Names;
    bool m_Sorted = false;
    // Contacts added or changed while the order was made.
    QSet<const Contacts::IContact*> m_Pending;
    // The shown rows; in the current order once its text's rows came.
    Rows m_Rows;
    bool m_RowsInOrder = false;
    // The keys copied so far for the next sort.
    std::vector<SortEntry> m_Copied;
    QFutureWatcher<Sorted> m_Sorting;
    QFutureWatcher<Rows> m_Filtering;
    // The source changed or the choice changed while a worker ran: its answer is stale.
    bool m_SortStale = false;
    bool m_FilterStale = false;
    // A worker makes the order, a text's rows (set until its answer is taken).
    bool m_Ordering = false;
    bool m_Matching = false;
    QVector<QMetaObject::Connection> m_SourceConnections;
};

} // namespace Models
} // namespace Zelcor
