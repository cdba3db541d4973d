#pragma once
// The account the console's logs go to and the PowerShell call that runs the upload script.
//
// The host, the user and the execution policy are meeting-room settings of the installation; the
// password is a secret of the credential store (sealed at rest). The script is run by PowerShell
// itself with an argument list (no command shell reads the values), and the password reaches
// the script through its environment, never its command line.

#include "libqml/components/ConferenceRoom/logs_upload_runner.h"

namespace Zelcor {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
} // namespace Zelcor

namespace QML {

struct LogsUploadAccount
{
    QString host;
    QString user;
    QString password;
    QString executionPolicy;
};

// The credential-store secret that holds the upload account's password.
extern const char* const LogsUploadPasswordSecret;
// The environment variable through which the script receives the password.
extern const char* const LogsUploadPasswordVariable;

// Read at the start of each upload; without a credential store the password is empty.
LogsUploadAccount readLogsUploadAccount(const Zelcor::Utils::Credentials::CredentialsManager* credentials);

// systemRoot is the Windows folder (%SystemRoot%).
LogsUploadCommand buildLogsUploadCommand(
    const LogsUploadAccount& account, const QString& scriptPath, const QString& systemRoot);

} // namespace QML
