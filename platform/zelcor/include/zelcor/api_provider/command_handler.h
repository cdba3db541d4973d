#pragma once
// The commands accepted add-in connectors send to the program: web tabs to open, change and
// close.

#include <QObject>
#include <QString>
#include <QUuid>

namespace Zelcor {
namespace ApiProvider {

class CommandHandler : public QObject
{
    Q_OBJECT
public:
    explicit CommandHandler(QObject* parent = nullptr);

signals:
    void openWebTab(int clientId, const QString& url, const QString& name);
    void updateWebTab(const QUuid& tabId, const QString& url, const QString& name);
    void closeWebTab(const QUuid& tabId);
};

} // namespace ApiProvider
} // namespace Zelcor
