#pragma once
// One add-in connector that reached the local interface: what it says of itself, and the user's
// decision. A connector's commands are taken only once the user accepted it.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace ApiProvider {

class ConnectorData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int clientId READ clientId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString vendor READ vendor CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
public:
    enum State { Pending = 0, Accepted = 1, Rejected = 2 };
    Q_ENUM(State)

    ConnectorData(int clientId, const QString& name, const QString& vendor, const QString& description,
        const QString& version, QObject* parent = nullptr);

    int clientId() const { return m_ClientId; }
    QString name() const { return m_Name; }
    QString vendor() const { return m_Vendor; }
    QString description() const { return m_Description; }
    QString version() const { return m_Version; }
    State state() const { return m_State; }
    void setState(State state);
    // A listed connector is connected; it leaves the list when it disconnects.
    bool isConnected() const { return true; }
    // Whether the connector is the web-information (Ostrel) service's own.
    bool isOstrel() const { return m_Ostrel; }
    void setOstrel(bool ostrel) { m_Ostrel = ostrel; }

signals:
    void stateChanged();
    // Anything shown of the connector changed (its state included).
    void changed();

private:
    int m_ClientId;
    QString m_Name;
    QString m_Vendor;
    QString m_Description;
    QString m_Version;
    State m_State = Pending;
    bool m_Ostrel = false;
};

} // namespace ApiProvider
} // namespace Zelcor
