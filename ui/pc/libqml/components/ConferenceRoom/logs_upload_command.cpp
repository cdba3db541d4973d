/*
 * Gathers the upload account from the meeting-room settings and the credential store, then turns
 * it into a command for a LogsUploadRunner. An unset host or user stays an empty string and still
 * takes its place in the argument list.
 */
#include "libqml/components/ConferenceRoom/logs_upload_command.h"

#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QDir>

namespace QML {

// Constants at namespace scope are local to their source file by default; the extern declarations
// in the included header make these two visible to other files.
const char* const LogsUploadPasswordSecret = "logsUpload/sftpPassword";
const char* const LogsUploadPasswordVariable = "KELO_SFTP_PASSWORD";

namespace {

// Local scripts such as the program's own may run; downloaded ones must be signed.
const char* const defaultExecutionPolicy = "RemoteSigned";

} // namespace

LogsUploadAccount readLogsUploadAccount(const Zelcor::Utils::Credentials::CredentialsManager* credentials)
{
    namespace Keys = Zelcor::Setting::Keys;
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::ConfRoomApp);
    LogsUploadAccount account;
    account.host = settings.value(Keys::LogsUploadHost, QString()).toString();
    account.user = settings.value(Keys::LogsUploadUser, QString()).toString();
    account.executionPolicy
        = settings.value(Keys::LogsUploadExecutionPolicy, QString::fromLatin1(defaultExecutionPolicy)).toString();
    if (credentials)
        account.password = credentials->secret(QString::fromLatin1(LogsUploadPasswordSecret));
    return account;
}

LogsUploadCommand buildLogsUploadCommand(
    const LogsUploadAccount& account, const QString& scriptPath, const QString& systemRoot)
{
    LogsUploadCommand command;
    // The 64-bit PowerShell also from a 32-bit program.
    command.program = systemRoot + QStringLiteral("\\sysnative\\WindowsPowerShell\\v1.0\\powershell.exe");
    // The order matters: PowerShell passes everything after -File and the path to the script, so
    // its own option, -ExecutionPolicy, has to come first.
    command.arguments = QStringList { QStringLiteral("-ExecutionPolicy"), account.executionPolicy,
        QStringLiteral("-File"), QDir::toNativeSeparators(scriptPath), QStringLiteral("-SFtpHost"), account.host,
        QStringLiteral("-SFtpUser"), account.user };
    command.environment.insert(QString::fromLatin1(LogsUploadPasswordVariable), account.password);
    return command;
}

} // namespace QML
