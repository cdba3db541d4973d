#pragma once
// The server configuration: values by integer id.

#include <QMap>
#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Configuration {

class Config : public QObject
{
    Q_OBJECT
public:
    explicit Config(const QMap<int, QVariant>& values = {}, QObject* parent = nullptr);

    // The value of an id; an invalid QVariant when the server did not send it.
    QVariant value(int id) const { return m_Values.value(id); }
    bool contains(int id) const { return m_Values.contains(id); }

private:
    QMap<int, QVariant> m_Values;
};

} // namespace Configuration
} // namespace Zelcor
