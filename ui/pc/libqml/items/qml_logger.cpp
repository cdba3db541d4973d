/*
 * Carries log messages from QML to the base library's log and turns objects and properties into
 * loggable text. An encoded message is a tag followed by JSON; logEncodedMessage recognises the
 * tag, decodes the rest and writes a record under "QmlLogger". Script console output skips that
 * encoding and goes straight to "JSConsoleLogger". Engine warnings are passed on as a signal,
 * without repeats. The object dump and the single-property path share the enum naming and the
 * masking of secrets in URLs.
 */
#include "libqml/items/qml_logger.h"

#include "Utils/app_logging.h"
#include "Utils/shared_qml_engine.h"
#include "qor/core/backtrace.h"
#include "zelcor/setting/keys.h"
#include "zelcor/utils/hashed_hex.h"
#include "zelcor/utils/json_builder.h"
#include "zelcor/utils/json_helper.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMutex>
#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

#include <climits>

namespace QML {
namespace {

// Writer and reader share this prefix: canDecode tests for it and decode cuts off exactly its
// length before parsing.
const char* const encodingTagText = "5SKawX38bP";
const int maxDepth = 5;

// Each distinct engine warning is reported once per run.
QStringList& seenWarnings()
{
    // One list serves all Logger objects, so a text reported through one is not reported again
    // through another.
    static QStringList warnings;
    return warnings;
}

bool isMaskedKey(const QString& key)
{
    // The listed names must match as a whole, while "token" may stand anywhere in the key, as in
    // "accessToken".
    return Logger::maskedQueryKeys().contains(key, Qt::CaseInsensitive)
        || key.contains(QLatin1String("token"), Qt::CaseInsensitive);
}

QString addressText(const QObject* object)
{
    // Eight digits are the minimum width: a null object gives "0x00000000" and a longer address is
    // printed in full.
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(object), 8, 16, QLatin1Char('0'));
}

bool holdsObject(const QVariant& value)
{
    return QMetaType::typeFlags(value.userType()).testFlag(QMetaType::PointerToQObject);
}

} // namespace

Logger::Level Logger::Context::getLevel() const
{
    // EUndefined never reaches a caller: it is answered with EInfo, so the cast in
    // logEncodedMessage gets a usable level.
    ASSERT_RETURN_VALUE(m_Level != Logger::EUndefined, EInfo);
    return m_Level;
}

void Logger::Context::setLevel(Level level)
{
    // EUndefined is reported but still stored; getLevel copes with it.
    if (level == Logger::EUndefined)
        LOG_ERROR << "level != Logger::EUndefined failed";
    m_Level = level;
}

Logger::Logger(QObject* parent)
    : QObject(parent)
    , m_QmlLogging(new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::BasicLogging, true))
    , m_JsConsoleLogging(new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::AdvancedLogging, false))
{
    // The shared engine is looked up only once, so it must exist before this object is made for
    // its warnings to arrive.
    if (QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine())
        CHECKED_CONNECT(engine, &QQmlEngine::warnings, this, &Logger::onQmlWarnings);
    else
        LOG_ERROR << "QObject::connect( (Utils::SharedQmlEngineHelper::getSharedQmlEngine()), "
                     "(&QQmlEngine::warnings), (this), (&Logger::onQmlWarnings) ) failed";
}

Logger::~Logger()
{
    // Both settings were created without a parent, so nothing else in the object tree deletes
    // them.
    delete m_QmlLogging;
    delete m_JsConsoleLogging;
}

QString Logger::encodingTag()
{
    return QLatin1String(encodingTagText);
}

QString Logger::encodeMessage(Level level, const QString& message)
{
    // The result is the tag and then, for example, {"Level":3,"Message":"text"}. JSON escapes line
    // breaks in the message, so the whole stays on one line.
    QJsonObject body;
    body.insert(QStringLiteral("Level"), static_cast<int>(level));
    body.insert(QStringLiteral("Message"), message);
    return encodingTag() + QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

QString Logger::encode(Level level, const QString& message) const
{
    return encodeMessage(level, message);
}

bool Logger::canDecode(const QString& text)
{
    return text.startsWith(QLatin1String(encodingTagText), Qt::CaseSensitive);
}

Logger::Context Logger::decode(const QString& message)
{
    Context context;
    // The condition text is the logged record.
    // clang-format off
    ASSERT_RETURN_VALUE(canDecode( message ), context);
    // clang-format on
    const Zelcor::Utils::JsonHelper json(message.toUtf8().mid(static_cast<int>(qstrlen(encodingTagText))));
    // Broken JSON behind a valid tag gives the default context, and logEncodedMessage still counts
    // the message as handled.
    if (!json.isValid())
        return context;
    if (json.contains(QStringLiteral("Level"))) {
        bool ok = false;
        const int level = json[QStringLiteral("Level")].toInt(&ok);
        // A level the base library does not know leaves the message at the default level.
        if (ok && level >= ETrace && level <= EFatal)
            context.setLevel(static_cast<Level>(level));
        else
            LOG_ERROR << "Encoded QML message with an unknown level: " << json[QStringLiteral("Level")].toString();
    }
    if (json.contains(QStringLiteral("Message")))
        context.setMessage(json[QStringLiteral("Message")].toString());
    return context;
}

bool Logger::logEncodedMessage(const QString& text, const QMessageLogContext& context)
{
    // False tells the message handler that the text is not QML's and must be written elsewhere.
    if (!canDecode(text))
        return false;
    const Context decoded = decode(text);
    // Qt may leave file and function null, as it does by default in release builds, so empty
    // strings take their place. The level cast needs both enums to use the same numbers.
    Qor::Core::Logging::ApacheLogger record(context.file ? context.file : "", context.line,
        context.function ? context.function : "", static_cast<Qor::Core::Logging::Level>(decoded.getLevel()),
        "QmlLogger");
    record.stream() << decoded.message();
    return true;
}

void Logger::onQmlWarnings(const QList<QQmlError>& warnings)
{
    for (const QQmlError& warning : warnings) {
        const QString text = warning.toString();
        if (seenWarnings().contains(text, Qt::CaseSensitive))
            continue;
        // Remembered before the signal goes out, so a slot that provokes the same warning again
        // does not set off a loop.
        seenWarnings().append(text);
        emit qmlWarningMessageAdded(text);
    }
}

void Logger::stackTrace()
{
    Qor::do_backtrace();
}

// Only answers the question: logEncodedMessage writes its record without asking here.
bool Logger::isEnabled(Level level) const
{
    if (!m_QmlLogging->value())
        return false;
    // Each threshold admits its own level and the more severe ones, which relies on the levels
    // rising from ETrace to EFatal. At ThresholdWarning, EInfo is refused and EError passes.
    switch (Qor::Core::Logging::ApacheLogger::getLevel(QStringLiteral("QmlLogger"))) {
    case Qor::Core::Logging::ThresholdTrace:
        return level >= ETrace;
    case Qor::Core::Logging::ThresholdDebug:
        return level > ETrace;
    case Qor::Core::Logging::ThresholdInfo:
        return level >= EInfo;
    case Qor::Core::Logging::ThresholdWarning:
        return level >= EWarning;
    case Qor::Core::Logging::ThresholdError:
        return level >= EError;
    case Qor::Core::Logging::ThresholdFatal:
        return level > EError;
    case Qor::Core::Logging::ThresholdOff:
        return false;
    case Qor::Core::Logging::ThresholdAll:
        return true;
    default:
        LOG_ERROR << "false failed";
        return false;
    }
}

void Logger::jsLog(Level level, const QString& message)
{
    if (!m_JsConsoleLogging->value())
        return;
    // Keeps numbers outside the enum away from the cast below.
    if (level < ETrace || level > EFatal) {
        LOG_ERROR << "false failed";
        return;
    }
    Qor::Core::Logging::ApacheLogger record(
        "", 0, "", static_cast<Qor::Core::Logging::Level>(level), "JSConsoleLogger");
    record.stream() << message;
}

// An empty result means "not an enum property, or no such property"; callers then fall back to the
// raw value.
QString Logger::enumToString(QObject* item, const QString& propertyName)
{
    ASSERT_RETURN_VALUE(item, QString());
    const QMetaObject* meta = item->metaObject();
    const int index = meta->indexOfProperty(propertyName.toLatin1().constData());
    if (index < 0)
        return QString();
    const QMetaProperty property = meta->property(index);
    if (!property.isEnumType())
        return QString();
    const QMetaEnum enumerator = property.enumerator();
    const int value = property.read(item).toInt();
    // A flag value lists its set keys joined by "|", giving "Scope::A|B" with the scope named
    // once.
    const QByteArray key
        = enumerator.isFlag() ? enumerator.valueToKeys(value) : QByteArray(enumerator.valueToKey(value));
    return QStringLiteral("%1::%2").arg(QLatin1String(enumerator.scope()), QString::fromLatin1(key));
}

QVariant Logger::propertyValue(QObject* item, const QString& propertyName, bool forLogger)
{
    const QString enumText = enumToString(item, propertyName);
    if (!enumText.isEmpty())
        return enumText;
    const QVariant value = item ? item->property(propertyName.toLatin1().constData()) : QVariant();
    // With forLogger false, URLs come back with their passwords and query values unmasked.
    return forLogger ? maskSecrets(value) : value;
}

QVariantMap Logger::toMap(QObject* item, int depth, bool forLogger)
{
    QVariantMap map;
    if (!item)
        return map;
    // Dynamic properties are collected first and declared ones added if not yet present, so each
    // name is read once.
    QStringList names;
    for (const QByteArray& name : item->dynamicPropertyNames())
        names << QString::fromLatin1(name);
    const QMetaObject* meta = item->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (!names.contains(name))
            names << name;
    }
    map.insert(QStringLiteral("__class__"), QString::fromLatin1(meta->className()));
    for (const QString& name : qAsConst(names)) {
        QVariant value = propertyValue(item, name, forLogger);
        if (holdsObject(value)) {
            QObject* child = value.value<QObject*>();
            // Depth 3 expands the item, its children and their children; objects below appear as
            // addresses. The limit also ends cycles between objects. "parent" is never followed,
            // as it would lead back up the tree.
            if (child && depth > 1 && name != QLatin1String("parent"))
                value = toMap(child, depth - 1, forLogger);
            else
                value = addressText(child);
        }
        map.insert(name, value);
    }
    return map;
}

QString Logger::toJson(QObject* item, int deepness, bool forLogger) const
{
    // A deepness of 9 is cut to 5. Zero or less still lists the item's own properties, with the
    // objects in them as addresses.
    ASSERT_RETURN_VALUE(item, QString());
    Zelcor::Utils::JsonBuilder builder(toMap(item, qMin(deepness, maxDepth), forLogger));
    return builder.toString(false);
}

QString Logger::toJson(QObject* item, int deepness) const
{
    return toJson(item, deepness, true);
}

QString Logger::toJson(QObject* item) const
{
    return toJson(item, 3, true);
}

const QStringList& Logger::maskedQueryKeys()
{
    static const QStringList keys { QStringLiteral("password"), QStringLiteral("ostrellogintoken"),
        QStringLiteral("pwd"), QStringLiteral("passwd"), QStringLiteral("secret") };
    return keys;
}

QVariant Logger::maskSecrets(const QVariant& property)
{
    // Only a value of type QUrl is examined; other types are returned unchanged.
    if (property.userType() != QMetaType::QUrl)
        return property;
    QUrl url = property.toUrl();
    // The decoded password is hashed, so the way it was percent-encoded does not alter the hash.
    if (!url.password().isEmpty())
        url.setPassword(Zelcor::Utils::toHashedHex(url.password(QUrl::FullyDecoded)), QUrl::DecodedMode);
    if (!url.hasQuery())
        return url;
    // Other items keep their encoded form exactly.
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    bool masked = false;
    for (auto& item : items) {
        // Key and value are decoded first, so the comparison and the hash work on plain text.
        if (isMaskedKey(QUrl::fromPercentEncoding(item.first.toUtf8()))) {
            item.second = Zelcor::Utils::toHashedHex(QUrl::fromPercentEncoding(item.second.toUtf8()));
            masked = true;
        }
    }
    // The query is rebuilt only after a replacement. From "a=1&pwd=x", "a=1" is kept and "pwd=" is
    // followed by the hash. StrictMode takes the joined text as already encoded.
    if (masked) {
        QStringList parts;
        for (const auto& item : qAsConst(items))
            parts << item.first + QLatin1Char('=') + item.second;
        url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    }
    return url;
}

QVariant Logger::toLoggable(const QVariant& property) const
{
    return maskSecrets(property);
}

QVariant Logger::toLoggable(QObject* item, const QString& propertyName) const
{
    // Same order as in propertyValue: an enum is named, anything else is masked. A null item ends
    // as an invalid QVariant.
    const QString enumText = enumToString(item, propertyName);
    if (!enumText.isEmpty())
        return enumText;
    return maskSecrets(item ? item->property(propertyName.toLatin1().constData()) : QVariant());
}

} // namespace QML
