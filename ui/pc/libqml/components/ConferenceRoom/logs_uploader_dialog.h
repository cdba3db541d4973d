#pragma once
// The console's log upload (hidden shortcut Ctrl+Alt+Shift+U): the user describes the problem,
// the description is written next to the logs as Description.txt, and the upload script
// (":/ZipAndSendLogs.ps1") collects, zips and sends the logs to the provider's SFTP account. The
// dialog shows the outcome by the script's exit code. Closing only hides it; an upload keeps
// running and its outcome shows when the dialog is opened again.
//
// The script is copied for each run into a private folder of this dialog (owner-only) under an
// unpredictable name, and removed after the run; copies that could not be removed are removed
// again when the dialog goes.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QTemporaryFile;

namespace Utils {
class ConferenceRoomSizeHelper;
}
namespace Zelcor {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
} // namespace Zelcor

namespace QML {

class LogsUploadRunner;

class LogsUploaderDialog : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool isTaskRunning READ isTaskRunning NOTIFY taskStateChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State {
        None = 0,
        Success = 1,
        NoResourceFailure = 2,
        NoScriptFailure = 3,
        NoScriptPermissionsFailure = 4,
        // The upload process could not be started or broke off.
        ProcessFailure = 5,
        CollectingLogsFailure = 101,
        NoLogsFailure = 102,
        NoModuleFailure = 105,
        NoZipToolFailure = 201,
        FailedUploadFailure = 301,
        UknownFailure = 302
    };
    Q_ENUM(State)

    // Without a runner the upload is reported as not possible on this system.
    explicit LogsUploaderDialog(QWindow* parent = nullptr, LogsUploadRunner* runner = nullptr);
    ~LogsUploaderDialog() override;

    // Loads the document on the first call; every call shows and activates the dialog.
    void open(Utils::ConferenceRoomSizeHelper* sizeHelper);
    // Where the upload account's password is read from.
    void setCredentialsManager(Zelcor::Utils::Credentials::CredentialsManager* credentials);
    // The script copied for each run; the program's own resource unless replaced.
    void setScriptResource(const QString& path) { m_ScriptResource = path; }

    bool isTaskRunning() const;
    State state() const { return m_State; }
    // The copies of the script created and not yet removed.
    QStringList leftoverScripts() const { return m_LeftoverScripts; }
    static QString descriptionFilePath();

    Q_INVOKABLE void uploadLogs(const QString& description);

public slots:
    void onPowerShellProcessError(const QString& reason);
    void onPowerShellProcessFinished(int exitCode, const QString& processOutput);

signals:
    void taskStateChanged();
    void stateChanged();

protected:
    bool event(QEvent* event) override;
    bool canClose() override;

private:
    void fitToContent();
    void startTask();
    bool copyScript(const QByteArray& script);
    void deleteTemporaryScript();
    void setState(State state);
    static bool isDebugEnabled();

    std::unique_ptr<LogsUploadRunner> m_TaskRunner;
    State m_State = None;
    QTemporaryDir m_ScriptFolder;
    QPointer<QTemporaryFile> m_TemporaryScript;
    bool m_DebugEnabled = false;
    QStringList m_LeftoverScripts;
    QString m_ScriptResource;
    QPointer<Zelcor::Utils::Credentials::CredentialsManager> m_Credentials;
    bool m_Loaded = false;
};

} // namespace QML
