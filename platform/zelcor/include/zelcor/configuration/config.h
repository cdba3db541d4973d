#pragma once
// The server configuration: values by integer id (named in config_ids.h). The server sends it as
// XML; the session keeps one Config built from it, and a copy can be built again from getXml().

#include "qor/xml/element.h"
#include "zelcor/configuration/config_ids.h"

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
    // Built from the XML form (see getXml). `name` names the configuration in the log; with
    // `logValues` every id and value is logged (no value of the configuration is a secret);
    // `strict` refuses the whole element when one item is wrong, else wrong items are skipped.
    Config(const Qor::Xml::Element& xml, const QString& name, bool logValues, bool strict, QObject* parent = nullptr);

    // The value of an id; an invalid QVariant when the server did not send it.
    QVariant value(int id) const { return m_Values.value(id); }
    QVariant operator[](int id) const { return value(id); }
    bool contains(int id) const { return m_Values.contains(id); }
    QList<int> ids() const { return m_Values.keys(); }
    QMap<int, QVariant> values() const { return m_Values; }
    bool isValid() const { return m_Valid; }
    // The simulated service hands out no directory (LDAP) credentials: users enter their own.
    bool hasLdapCredentials() const { return false; }

    // The ids of web button `index` (0 to 3): whether it is offered, its left-pane position, and
    // its name among the left-pane views ("web-button-1" to "web-button-4"). -1 or an empty
    // name for another index.
    static int getWebButtonEnabledKey(int index);
    static int getLeftPaneWebButtonKey(int index);
    static QString getWebButtonConfName(int index);

    // Changes one value; valueChanged follows a real change only.
    void setValue(int id, const QVariant& value);

    // <configuration> with one <item id="N" type="bool|int|double|string|list|pairs"> per id;
    // list items hold <value> children, pairs <pair first="" second=""/> children.
    QByteArray toXmlBytes() const;
    Qor::Xml::Element getXml() const;

signals:
    void valueChanged(int id, const QVariant& value);

private:
    QMap<int, QVariant> m_Values;
    bool m_Valid = true;
};

} // namespace Configuration
} // namespace Zelcor
