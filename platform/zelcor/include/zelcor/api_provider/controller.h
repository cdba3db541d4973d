#pragma once
// The local interface for add-in connectors. This build offers no connector servers, so the
// controller starts, answers and stays empty.

#include <QObject>

class QAbstractItemModel;

namespace Zelcor {
namespace ApiProvider {

class Controller : public QObject
{
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr);

    void InitializeController();
    void Uninitialize();
    int serverCount() const { return 0; }
    // The controller's models by type (1: the add-ins); null while there is none.
    QAbstractItemModel* getModel(int type) const;
    void languageChanged();
    void clearLogs();

public slots:
    void preferencesChanged();

signals:
    void showClientWindowCommand();
};

} // namespace ApiProvider
} // namespace Zelcor
