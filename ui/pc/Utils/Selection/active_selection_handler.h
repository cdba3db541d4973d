#pragma once
// Selection of the active-communications and active-meetings lists: rows of kind 2 hold a
// communication session.

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

class ActiveSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    static constexpr int SessionRole = 340;

    ActiveSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent = nullptr);

    // The contacts of the selected sessions, each once.
    Q_INVOKABLE QList<QObject*> selectionAsContacts() const;

public slots:
    // Selects the first row alone when its session has an active call in state 3.
    void activeSelectionSessionLookup();

    QString selectionAsString() override;
    int objectRole() const override;
    bool isSelectable(const QModelIndex& index) const override;
};

} // namespace Utils
