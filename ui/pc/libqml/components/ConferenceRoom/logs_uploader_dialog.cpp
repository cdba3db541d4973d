/*
 * Sends the room's logs by running an embedded PowerShell script and shows the outcome as a state.
 * uploadLogs() saves the user's description and calls startTask(), which copies the script into a
 * temporary folder and hands the command to the runner. The runner later answers with failed() or
 * finished(), and both handlers delete the copy and set the state. One run is allowed at a time.
 * Script copies that could not be deleted stay on a list that the destructor works through.
 */
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"

#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "libqml/components/ConferenceRoom/logs_upload_command.h"
#include "libqml/components/ConferenceRoom/logs_upload_runner.h"
#include "winapi/registry.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/path.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QQuickItem>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtMath>

#ifdef Q_OS_WIN
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace QML {

namespace {

const char* const scriptResource = ":/ZipAndSendLogs.ps1";
const char* const debugRegistryKey = "HKEY_CURRENT_USER\\SOFTWARE\\Quorvel\\ConferenceRoom";
const char* const documentUrl = "qrc:/windows/ConferenceRoom/LogsUploaderDialog.qml";

} // namespace

LogsUploaderDialog::LogsUploaderDialog(QWindow* parent, LogsUploadRunner* runner)
    : Window(true, false, parent)
    , m_TaskRunner(runner ? runner : new UnavailableLogsUploadRunner)
    , m_ScriptFolder(QDir::temp().filePath(QStringLiteral("kelo_logs_upload-XXXXXX")))
    , m_ScriptResource(QString::fromLatin1(scriptResource))
{
#ifdef Q_OS_WIN
    // Qt looks up NTFS ownership and permissions only while this global counter is above zero. The
    // destructor counts it down again, so the two steps have to stay paired.
    ++qt_ntfs_permission_lookup;
#endif
    // The smart pointer is the sole owner; a QObject parent would delete the runner a second time.
    m_TaskRunner->setParent(nullptr);
    CHECKED_CONNECT(m_TaskRunner.get(), &LogsUploadRunner::runningChanged, this, &LogsUploaderDialog::taskStateChanged);
    CHECKED_CONNECT(m_TaskRunner.get(), &LogsUploadRunner::failed, this, &LogsUploaderDialog::onPowerShellProcessError);
    CHECKED_CONNECT(
        m_TaskRunner.get(), &LogsUploadRunner::finished, this, &LogsUploaderDialog::onPowerShellProcessFinished);
}

LogsUploaderDialog::~LogsUploaderDialog()
{
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
    // Auto-remove is off, so this releases the object and its file handle but leaves the file on
    // disk. The loop below then removes it along with copies left from earlier runs.
    delete m_TemporaryScript.data();
    for (const QString& path : qAsConst(m_LeftoverScripts)) {
        if (QFile::remove(path))
            LOG_INFO << "Deleted file: " << path;
    }
    // The runner's signals must not reach a half-destroyed dialog.
    m_TaskRunner->disconnect(this);
    m_TaskRunner.reset();
}

void LogsUploaderDialog::open(Utils::ConferenceRoomSizeHelper* sizeHelper)
{
    // The document is loaded once and kept for later openings; a failed load leaves the flag
    // false, so the next open() tries again.
    if (!m_Loaded) {
        setTitle(tr("Upload logs"));
        setFlags(flags() | Qt::FramelessWindowHint);
        // Has to precede loadQML(), since the document's bindings are first evaluated during the
        // load.
        setContextProperty(QStringLiteral("sizeHelper"), sizeHelper);
        m_Loaded = loadQML(QString::fromLatin1(documentUrl), true);
        // The window is as large as its content, also when the content's size comes later.
        if (QQuickItem* root = rootObject()) {
            CHECKED_CONNECT(root, &QQuickItem::widthChanged, this, &LogsUploaderDialog::fitToContent);
            CHECKED_CONNECT(root, &QQuickItem::heightChanged, this, &LogsUploaderDialog::fitToContent);
        }
    }
    // The room screen's size table gives the dialog's size; the window takes it before it shows,
    // whatever size the window base gave it at load.
    if (sizeHelper) {
        const int width = sizeHelper->getSize(Utils::ConferenceRoomSizeHelper::UploadLogsDialogWidth);
        if (QQuickItem* root = rootObject(); root && width > 0) {
            root->setWidth(width);
            // Keeps a 4:3 shape in whole pixels: a width of 800 gives 800 * 3 / 4 = 600, and 801
            // also gives 600 because the division drops the remainder.
            root->setHeight(width * 3 / 4);
        }
    }
    // Called directly because setting an unchanged size emits no signal, so a second opening would
    // otherwise not be fitted and centred again.
    fitToContent();
    showAndActivate();
}

void LogsUploaderDialog::fitToContent()
{
    const QQuickItem* root = rootObject();
    // Content that has no size yet is skipped; its width and height signals bring the call back
    // later.
    if (!root || root->width() <= 0 || root->height() <= 0)
        return;
    // Rounded up so that fractional content is not cut off: 640.2 becomes 641.
    resize(qCeil(root->width()), qCeil(root->height()));
    ::Utils::WindowManager::centerWindow(this);
}

void LogsUploaderDialog::setCredentialsManager(Zelcor::Utils::Credentials::CredentialsManager* credentials)
{
    // Only stored here. startTask() reads the account anew for each upload, so a store set after
    // open() still counts for the next one.
    m_Credentials = credentials;
}

bool LogsUploaderDialog::isTaskRunning() const
{
    return m_TaskRunner->isRunning();
}

QString LogsUploaderDialog::descriptionFilePath()
{
    return Zelcor::Utils::Path::writableDataPath() + QStringLiteral("/logs/Description.txt");
}

bool LogsUploaderDialog::event(QEvent* event)
{
    // The title is set from C++, so it has to be translated again by hand when the language
    // changes.
    if (event->type() == QEvent::LanguageChange)
        setTitle(tr("Upload logs"));
    return Window::event(event);
}

// Closing only hides the dialog, so a running upload carries on and its state is kept for the next
// opening. With no upload running, the state goes back to None and an old result is not shown
// again.
bool LogsUploaderDialog::canClose()
{
    if (!isTaskRunning())
        setState(None);
    hide();
    return false;
}

void LogsUploaderDialog::uploadLogs(const QString& description)
{
    // Written whole or not at all; the upload goes on without it (the logs still say much).
    QSaveFile file(descriptionFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        // The result needs no check here: QSaveFile remembers a write error and commit() then
        // fails, leaving any earlier description file as it was.
        file.write(description.toUtf8());
        if (!file.commit())
            LOG_WARNING << "Description not written to " << file.fileName() << ": " << file.errorString();
    } else {
        LOG_WARNING << "Description not written to " << file.fileName() << ": " << file.errorString();
    }
    startTask();
}

bool LogsUploaderDialog::isDebugEnabled()
{
    const WinApi::RegistrySettings registry(QString::fromLatin1(debugRegistryKey));
    return registry.value(QStringLiteral("PSDebugEnabled"), false).toBool();
}

void LogsUploaderDialog::startTask()
{
    // Has to come before deleteTemporaryScript() below, which would otherwise remove the script a
    // running process was started with.
    if (isTaskRunning()) {
        LOG_INFO << "Task is already started/running";
        return;
    }
    m_DebugEnabled = isDebugEnabled();
    LOG_OTHER << (m_DebugEnabled ? "PS Debugging Enabled." : "PS Debugging Disabled.");

    QFile resource(m_ScriptResource);
    // Text mode turns CRLF into LF while reading. The copy is written without translation, so it
    // has LF line ends.
    if (!resource.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_WARNING << "Failed[" << resource.error()
                    << "] to execute script to upload files: " << resource.errorString();
        setState(NoResourceFailure);
        return;
    }
    const QByteArray script = resource.readAll();
    if (m_DebugEnabled)
        LOG_OTHER << "File content:" << script;

    deleteTemporaryScript();
    if (!copyScript(script))
        return;

    const LogsUploadAccount account = readLogsUploadAccount(m_Credentials.data());
    const QString systemRoot = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    LOG_INFO << "Executing command script to upload logs.";
    // The result comes later through the runner's signals, so the script copy has to outlast this
    // call; the two handlers delete it.
    m_TaskRunner->start(buildLogsUploadCommand(account, m_TemporaryScript->fileName(), systemRoot));
}

bool LogsUploaderDialog::copyScript(const QByteArray& script)
{
    if (!m_ScriptFolder.isValid()) {
        LOG_WARNING << "Failed to generate script to run: " << m_ScriptFolder.errorString();
        setState(NoScriptFailure);
        return false;
    }
    auto* file = new QTemporaryFile(m_ScriptFolder.filePath(QStringLiteral("conf_XXXXXX.ps1")), this);
    // Removal is done by hand so that a failed deletion can be remembered and tried again in the
    // destructor.
    file->setAutoRemove(false);
    m_TemporaryScript = file;
    LOG_INFO << "Creating file " << file->fileTemplate();
    if (!file->open()) {
        LOG_WARNING << "Failed[" << file->error() << "] to generate script to run: " << file->errorString();
        setState(NoScriptFailure);
        deleteTemporaryScript();
        return false;
    }
    LOG_DEBUG << "File created: " << file->fileName();
    // Listed as soon as the file exists, so the destructor finds it even if a later step fails.
    m_LeftoverScripts.append(file->fileName());
    // Each step runs only if the one before succeeded: a script of 1200 bytes has to report 1200
    // written, then 1 for the newline. The flush brings out errors, such as a full disk, that
    // buffered writes would hide.
    const bool written = file->write(script) == script.size() && file->write("\n") == 1 && file->flush();
    LOG_OTHER << "Permissions: " << int(file->permissions());
    // Permissions are tried only after a complete write, so the two failures can be reported as
    // different states.
    const bool executable = written && file->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    file->close();
    if (!written) {
        LOG_WARNING << "Failed[" << file->error() << "] to generate script to run: " << file->errorString();
        setState(NoScriptFailure);
        deleteTemporaryScript();
        return false;
    }
    if (!executable) {
        LOG_WARNING << "Failed[" << file->error() << "] to make script as executable: " << file->errorString();
        setState(NoScriptPermissionsFailure);
        deleteTemporaryScript();
        return false;
    }
    return true;
}

void LogsUploaderDialog::deleteTemporaryScript()
{
    if (!m_TemporaryScript)
        return;
    const QString name = m_TemporaryScript->fileName();
    LOG_DEBUG << "Deleting temp script: " << name;
    // The name is empty when the file was never opened, and then there is nothing to remove. If
    // removal fails, the path stays in m_LeftoverScripts.
    if (name.isEmpty() || QFile::remove(name)) {
        LOG_OTHER << "Deleted file";
        m_LeftoverScripts.removeAll(name);
    }
    m_TemporaryScript->deleteLater();
    // deleteLater() leaves the guarded pointer set until the event loop runs, so it is cleared
    // here to keep a second call from handling the same script again.
    m_TemporaryScript = nullptr;
}

void LogsUploaderDialog::onPowerShellProcessError(const QString& reason)
{
    LOG_ERROR << "Error occured in task: " << reason;
    deleteTemporaryScript();
    // Shown as a failure, so the dialog does not look ready as if nothing had been tried.
    setState(ProcessFailure);
}

void LogsUploaderDialog::onPowerShellProcessFinished(int exitCode, const QString& processOutput)
{
    deleteTemporaryScript();
    // The script's words may repeat the account it was given: only their length goes to the log.
    LOG_DEBUG << "The upload script wrote " << processOutput.size() << " characters";
    // Apart from 0, the script's exit codes are the values of the State enumerators themselves, so
    // renumbering those means changing the script too. Codes not listed here end in the default
    // branch.
    switch (exitCode) {
    case 0:
        LOG_INFO << "Upload succeeded.";
        setState(Success);
        break;
    case CollectingLogsFailure:
        LOG_ERROR << "Could not collect files. Uploading failed.";
        setState(CollectingLogsFailure);
        break;
    case NoLogsFailure:
        LOG_WARNING << "No files found. Uploading not done.";
        setState(NoLogsFailure);
        break;
    case NoModuleFailure:
        LOG_ERROR << "No ps module found. Uploading failed.";
        setState(NoModuleFailure);
        break;
    case NoZipToolFailure:
        LOG_ERROR << "No zip component found or zip cmd error. Uploading failed.";
        setState(NoZipToolFailure);
        break;
    case FailedUploadFailure:
        LOG_ERROR << "SFTP connection/action error. Uploading failed.";
        setState(FailedUploadFailure);
        break;
    default:
        LOG_ERROR << "Unknown error[" << exitCode << "]. Uploading failed.";
        setState(UknownFailure);
        break;
    }
}

void LogsUploaderDialog::setState(State state)
{
    // Listeners hear only real changes: two equal failures in a row give one signal, unless
    // canClose() has set None in between.
    if (m_State == state)
        return;
    m_State = state;
    emit stateChanged();
}

} // namespace QML
