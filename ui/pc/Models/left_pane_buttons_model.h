#pragma once
// The buttons of the main window's left pane; no rows yet.

#include <QAbstractListModel>

namespace Models {

class LeftPaneButtonsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit LeftPaneButtonsModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    { }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

} // namespace Models
