#pragma once
// The configuration ids the server hands the client, with their values. A changed value is
// pushed to the signed-in client.

#include <QMap>
#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Simulation {

class ServerStore;

class ServerConfiguration : public QObject
{
    Q_OBJECT
public:
    explicit ServerConfiguration(ServerStore& store, QObject* parent = nullptr);

    QVariant value(int id) const;
    bool contains(int id) const;
    QMap<int, QVariant> values() const;
    // Tells of the change unless the id had that value already.
    void setValue(int id, const QVariant& value);

signals:
    void configurationChanged(int id, const QVariant& value);

private:
    ServerStore& m_Store;
};

} // namespace Simulation
} // namespace Zelcor
