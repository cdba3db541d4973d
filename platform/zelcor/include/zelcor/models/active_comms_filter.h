#pragma once
// The open sessions as the active-communications list shows them, newest first; with
// `callsFirst` every session with a call comes before those without. Meeting-room sessions are
// listed only when `meetings` is set.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class ActiveCommsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ActiveCommsFilter(bool callsFirst = true, bool meetings = false, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_CallsFirst;
    bool m_Meetings;
};

} // namespace Models
} // namespace Zelcor
