#pragma once
// The QML singleton "Logger": QML and JavaScript write to the program's log with the native
// levels, file, line and function. QML hands console.log an encoded message (a fixed tag and a
// JSON body); the Qt message handler offers every message to logEncodedMessage, which writes the
// decoded text under "QmlLogger" at the decoded level. Also: a level test, the console of
// embedded web pages ("JSConsoleLogger"), object dumps as JSON, masking of secrets in logged
// addresses and the QML engine's warnings for the QML logger window.

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QString>
#include <QVariant>

class QMessageLogContext;

namespace Zelcor {
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace QML {

class Logger : public QObject
{
    Q_OBJECT
public:
    // 0 to 5 are the base library's levels of the same numbers.
    enum Level { ETrace = 0, EDebug = 1, EInfo = 2, EWarning = 3, EError = 4, EFatal = 5, EUndefined = 6 };
    Q_ENUM(Level)

    // A decoded message.
    class Context
    {
    public:
        // EInfo (with a log record) while no level was decoded.
        Level getLevel() const;
        void setLevel(Level level);
        QString message() const { return m_Message; }
        void setMessage(const QString& message) { m_Message = message; }

    private:
        Level m_Level = EUndefined;
        QString m_Message;
    };

    explicit Logger(QObject* parent = nullptr);
    ~Logger() override;

    static QString encodingTag();
    static QString encodeMessage(Level level, const QString& message);
    static bool canDecode(const QString& text);
    static Context decode(const QString& text);
    // Writes an encoded Qt message under "QmlLogger"; false, writing nothing, for any other text.
    // Safe on any thread.
    static bool logEncodedMessage(const QString& text, const QMessageLogContext& context);

    // "Scope::Key" of an enumeration property's value; empty for other properties.
    static QString enumToString(QObject* item, const QString& propertyName);
    static QVariant propertyValue(QObject* item, const QString& propertyName, bool forLogger);
    static QVariantMap toMap(QObject* item, int depth, bool forLogger);
    // The query keys whose values never reach the log in clear (compared without regard to case);
    // any key that contains "token" is masked too.
    static const QStringList& maskedQueryKeys();
    // A URL with its password and the values of masked query keys replaced by their hash; any
    // other value unchanged.
    static QVariant maskSecrets(const QVariant& value);

signals:
    void qmlWarningMessageAdded(const QString& message);

public slots:
    void onQmlWarnings(const QList<QQmlError>& warnings);

public:
    Q_INVOKABLE void stackTrace();
    Q_INVOKABLE bool isEnabled(Level level) const;
    Q_INVOKABLE void jsLog(Level level, const QString& message);
    Q_INVOKABLE QString encode(Level level, const QString& message) const;
    Q_INVOKABLE QString toJson(QObject* item, int deepness, bool forLogger) const;
    Q_INVOKABLE QString toJson(QObject* item, int deepness) const;
    Q_INVOKABLE QString toJson(QObject* item) const;
    // maskSecrets of the value.
    Q_INVOKABLE QVariant toLoggable(const QVariant& property) const;
    Q_INVOKABLE QVariant toLoggable(QObject* item, const QString& propertyName) const;

private:
    Zelcor::Utils::SettingsValueBool* m_QmlLogging = nullptr;
    Zelcor::Utils::SettingsValueBool* m_JsConsoleLogging = nullptr;
};

} // namespace QML
