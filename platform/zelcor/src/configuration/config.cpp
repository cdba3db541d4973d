/*
 * Holds configuration values by numeric id and turns them into XML and back. The XML is one
 * configuration element with an item for each value, carrying its id and type. On reading,
 * readItem() uses that type to rebuild the value; on writing, typeOf() chooses it, so the two must
 * agree on the type names. Changes through setValue() are announced by a signal.
 */
#include "zelcor/configuration/config.h"

#include "qor/xml/parser.h"
#include "zelcor_logging.h"

#include <QXmlStreamWriter>

namespace Zelcor {
namespace Configuration {

namespace {

// Types without a case here are written as strings, and come back from the XML as strings, not as
// what they were.
QString typeOf(const QVariant& value)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        return QStringLiteral("bool");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return QStringLiteral("int");
    case QMetaType::Double:
        return QStringLiteral("double");
    case QMetaType::QStringList:
        return QStringLiteral("list");
    case QMetaType::QVariantList:
        return QStringLiteral("pairs");
    default:
        return QStringLiteral("string");
    }
}

// The value of one <item>; false when the item cannot be read.
bool readItem(const Qor::Xml::Element& item, QVariant* value)
{
    const QString type = item.getAttribute("type").Value().toQString();
    const Qor::Bytes text = item.Text();
    // Only bool, int and double can fail on their text; string, list and pairs accept whatever is
    // there, and an unknown type fails. The value may have been written even on failure, so the
    // result must be checked first.
    bool ok = true;
    if (type == QLatin1String("bool")) {
        *value = text.toBool(false, true, &ok);
    } else if (type == QLatin1String("int")) {
        *value = text.toQString().trimmed().toInt(&ok);
    } else if (type == QLatin1String("double")) {
        *value = text.toQString().trimmed().toDouble(&ok);
    } else if (type == QLatin1String("string")) {
        *value = text.toQString();
    } else if (type == QLatin1String("list")) {
        QStringList list;
        for (const Qor::Xml::Element& child : item.Children())
            list << child.Text().toQString();
        *value = list;
    } else if (type == QLatin1String("pairs")) {
        // Each pair becomes a list of two strings, the form toXmlBytes() takes apart again.
        QVariantList pairs;
        for (const Qor::Xml::Element& child : item.Children())
            pairs << QVariant(QStringList {
                child.getAttribute("first").Value().toQString(), child.getAttribute("second").Value().toQString() });
        *value = pairs;
    } else {
        ok = false;
    }
    return ok;
}

} // namespace

Config::Config(const QMap<int, QVariant>& values, QObject* parent)
    : QObject(parent)
    , m_Values(values)
{ }

// A missing or wrongly named root makes the configuration invalid. An unreadable item does so only
// when strict is set; otherwise it is logged and skipped, and the rest is kept.
Config::Config(const Qor::Xml::Element& xml, const QString& name, bool logValues, bool strict, QObject* parent)
    : QObject(parent)
{
    const QString label = name.isEmpty() ? QStringLiteral("configuration") : name;
    if (!xml.isValid() || xml.Name().toQString() != QLatin1String("configuration")) {
        ZELCOR_LOG_ERROR << "No configuration in the XML of " << label;
        m_Valid = false;
        return;
    }
    // Gathered aside and taken over only at the end, so a strict failure halfway leaves no partial
    // values behind.
    QMap<int, QVariant> values;
    for (const Qor::Xml::Element& item : xml.Children()) {
        bool idOk = false;
        const int id = item.getAttribute("id").Value().toQString().toInt(&idOk);
        QVariant value;
        if (item.Name().toQString() != QLatin1String("item") || !idOk || id < 0 || !readItem(item, &value)) {
            ZELCOR_LOG_WARNING << "Unreadable item in " << label;
            if (strict) {
                m_Valid = false;
                return;
            }
            continue;
        }
        // When an id occurs twice, the later item replaces the earlier one.
        values.insert(id, value);
    }
    m_Values = values;
    if (logValues) {
        for (auto it = m_Values.constBegin(); it != m_Values.constEnd(); ++it)
            ZELCOR_LOG_INFO << label << " " << it.key() << " = " << it.value().toString();
    }
}

namespace {
const int WebButtonCount = 4;
bool isWebButton(int index)
{
    return index >= 0 && index < WebButtonCount;
}
} // namespace

// Counts on from the first button's id, so the ids of the four buttons must follow one another.
// Index 2 gives WebLink1Enabled + 2; index 4 gives -1, which no item read from XML can have as its
// id.
int Config::getWebButtonEnabledKey(int index)
{
    return isWebButton(index) ? Ids::WebLink1Enabled + index : -1;
}

int Config::getLeftPaneWebButtonKey(int index)
{
    return isWebButton(index) ? Ids::WebButton1Position + index : -1;
}

// Indexes start at 0 but names at 1: index 0 gives "web-button-1", index 3 "web-button-4", and
// index 4 an empty string.
QString Config::getWebButtonConfName(int index)
{
    return isWebButton(index) ? QStringLiteral("web-button-%1").arg(index + 1) : QString();
}

void Config::setValue(int id, const QVariant& value)
{
    // The contains() test matters: value() gives an invalid QVariant for a missing id, so storing
    // an invalid value for the first time would otherwise look like no change.
    if (m_Values.contains(id) && m_Values.value(id) == value)
        return;
    m_Values.insert(id, value);
    emit valueChanged(id, value);
}

QByteArray Config::toXmlBytes() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("configuration"));
    // The map runs in order of id, so the items come out sorted whatever order they were set in.
    for (auto it = m_Values.constBegin(); it != m_Values.constEnd(); ++it) {
        const QString type = typeOf(it.value());
        writer.writeStartElement(QStringLiteral("item"));
        writer.writeAttribute(QStringLiteral("id"), QString::number(it.key()));
        writer.writeAttribute(QStringLiteral("type"), type);
        if (type == QLatin1String("list")) {
            for (const QString& text : it.value().toStringList())
                writer.writeTextElement(QStringLiteral("value"), text);
        } else if (type == QLatin1String("pairs")) {
            for (const QVariant& pair : it.value().toList()) {
                const QStringList parts = pair.toStringList();
                writer.writeEmptyElement(QStringLiteral("pair"));
                // value() gives an empty string where a pair has fewer than two parts, so a short
                // pair is still written with both attributes.
                writer.writeAttribute(QStringLiteral("first"), parts.value(0));
                writer.writeAttribute(QStringLiteral("second"), parts.value(1));
            }
        } else if (type == QLatin1String("bool")) {
            writer.writeCharacters(it.value().toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        } else {
            writer.writeCharacters(it.value().toString());
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// Goes by way of the written bytes, so the element is a picture of the values at this moment and
// later setValue() calls do not reach it.
Qor::Xml::Element Config::getXml() const
{
    return Qor::Xml::Parser::parse(Qor::Bytes(toXmlBytes()), Qor::Xml::Parser::EncodingUtf8);
}

} // namespace Configuration
} // namespace Zelcor
