#pragma once
// The "New Add-ins" window over the add-in controller's model of new connectors: shown and
// brought to the front while the model has rows, hidden while it is empty. Its width is fixed.

#include "libqml/window/qml_window.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace QML {

class ConnectorNotification : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* addinsModel READ addinsModel CONSTANT)
public:
    ConnectorNotification(QAbstractItemModel* model, QWindow* parent);

    QAbstractItemModel* addinsModel() const { return m_Model; }

public slots:
    void onModelChanged();

protected:
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    QSize minimumWindowSize() override;
    QSize maximumWindowSize() override;

private:
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace QML
