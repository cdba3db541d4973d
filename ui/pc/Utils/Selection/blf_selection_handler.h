#pragma once
// Selection of the team telephony window's list of watched lines: only contact rows take part,
// and a drag carries the selected contacts' ids joined by ",".

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

class BlfSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    static constexpr int ContactRole = 325;
    static constexpr int ContactItemType = 1;

    BlfSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent = nullptr);

public slots:
    QString selectionAsString() override;
    int objectRole() const override { return ContactRole; }
    bool isSelectable(const QModelIndex& index) const override;
};

} // namespace Utils
