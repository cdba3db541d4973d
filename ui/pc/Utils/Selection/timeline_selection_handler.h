#pragma once
// Selection of the call and chat history: rows of kind 4 hold a timeline entry.

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

class TimelineSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    static constexpr int EntryRole = 343;

    TimelineSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent = nullptr);

    // Whether a selected entry holds communications not seen yet.
    Q_INVOKABLE bool selectionHasAnyMissedEntries() const;

public slots:
    // History entries are not dragged.
    QString selectionAsString() override { return QString(); }
    int objectRole() const override { return EntryRole; }
    bool isSelectable(const QModelIndex& index) const override;
};

} // namespace Utils
