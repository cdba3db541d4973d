#pragma once
// One add-in connector of the local interface.

#include <QObject>

namespace Zelcor {
namespace ApiProvider {

class ConnectorData : public QObject
{
    Q_OBJECT
public:
    explicit ConnectorData(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace ApiProvider
} // namespace Zelcor
