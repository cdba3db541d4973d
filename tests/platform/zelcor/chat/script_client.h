#pragma once

// A second chat client run as a Python script with python3-slixmpp: its steps are the
// "STEP <json>" lines it writes, its commands lines of JSON on its input, and its password comes
// in its environment, never on its command line.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <functional>

namespace TestSupport {

class ScriptClient
{
public:
    static constexpr int Timeout = 15000;

    // A commanded client takes commands, says a failed one and goes on, and is asked to quit at
    // the end; an uncommanded one runs its course, ends at its first failure, and is stopped.
    explicit ScriptClient(bool commanded)
        : m_Commanded(commanded)
    { }
    ~ScriptClient()
    {
        if (m_Process.state() == QProcess::NotRunning)
            return;
        if (m_Commanded) {
            m_Process.write("{\"do\": \"quit\"}\n");
            if (m_Process.waitForFinished(3000))
                return;
        }
        m_Process.kill();
        m_Process.waitForFinished(3000);
    }

    // Whether the scripts can run here: python3 with slixmpp.
    static bool canRun()
    {
        QProcess probe;
        probe.start(python(), { QStringLiteral("-c"), QStringLiteral("import slixmpp") });
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }

    void start(
        const QString& script, const QStringList& arguments, const QString& passwordVariable, const QString& password)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(passwordVariable, password);
        // The scripts share a module beside them; no compiled copy of it is left in the sources.
        environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        m_Process.setProcessEnvironment(environment);
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_Process, &QProcess::readyReadStandardOutput, [this] { read(); });
        m_Process.start(python(), QStringList { script } + arguments);
    }
    void command(const QJsonObject& command)
    {
        m_Process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    }
    // The first step of that name matching `wanted` (bounded); an empty object when none came
    // before the script ended (or, uncommanded, failed).
    QJsonObject waitFor(const QString& name, const std::function<bool(const QJsonObject&)>& wanted = nullptr)
    {
        QJsonObject found;
        bool failed = false;
        (void)QTest::qWaitFor(
            [&] {
                for (const QJsonObject& step : qAsConst(m_Steps)) {
                    const QString stepName = step.value(QStringLiteral("step")).toString();
                    if (stepName == name && (!wanted || wanted(step))) {
                        found = step;
                        return true;
                    }
                    if (!m_Commanded && stepName == QLatin1String("failed"))
                        failed = true;
                }
                return failed || (m_Process.state() == QProcess::NotRunning && !m_Process.canReadLine());
            },
            Timeout);
        return found;
    }
    QList<QJsonObject> all(const QString& name) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& step : m_Steps) {
            if (step.value(QStringLiteral("step")).toString() == name)
                found << step;
        }
        return found;
    }
    int count(const QString& name, const QString& text) const
    {
        int matching = 0;
        for (const QJsonObject& step : all(name))
            matching += step.value(QStringLiteral("text")).toString() == text;
        return matching;
    }
    // Every step so far, a line each, for a failure's message.
    QString steps() const
    {
        QStringList lines;
        for (const QJsonObject& step : m_Steps)
            lines << QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact));
        return lines.join(QLatin1Char('\n'));
    }
    int exitCode()
    {
        if (!m_Process.waitForFinished(Timeout))
            return -1;
        return m_Process.exitStatus() == QProcess::NormalExit ? m_Process.exitCode() : -1;
    }

private:
    static QString python() { return QStringLiteral("/usr/bin/python3"); }
    void read()
    {
        while (m_Process.canReadLine()) {
            const QByteArray line = m_Process.readLine().trimmed();
            if (line.startsWith("STEP "))
                m_Steps << QJsonDocument::fromJson(line.mid(5)).object();
        }
    }

    const bool m_Commanded;
    QProcess m_Process;
    QList<QJsonObject> m_Steps;
};

} // namespace TestSupport
