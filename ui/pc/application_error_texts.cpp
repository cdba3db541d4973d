#include "application_error_texts.h"

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/key_storage.h"

#include <QCoreApplication>

namespace ApplicationErrorTexts {

namespace {

using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Utils::KeyStorage;

// The texts are marked for lupdate here and translated on look-up; the //: lines are the
// translators' comments of the text that follows them.
struct BoxTexts
{
    const char* title;
    const char* text;
};

struct SessionErrorRow
{
    int error;
    const char* title;
    const char* text;
};

constexpr SessionErrorRow sessionErrorRows[] = {
    { SessionManagerBase::ConnectionError,
        //: ERROR TITLE for Client is unable to connect to the server. Check your internet connection. If the
        //: problem persists please contact your service provider.
        QT_TRANSLATE_NOOP("Application", "Connection Error"),
        //: ERROR DESCRIPTION Client is unable to connect to the server. Check your internet connection. If the
        //: problem persists please contact your service provider.
        QT_TRANSLATE_NOOP("Application",
            "Client is unable to connect to the server. Check your internet connection. If the problem persists "
            "please contact your service provider.") },
    { SessionManagerBase::AuthenticationError,
        //: ERROR TITLE for Authentication failed
        QT_TRANSLATE_NOOP("Application", "Unable to login"),
        //: ERROR DESCRIPTION Authentication failed
        QT_TRANSLATE_NOOP("Application", "You've entered an incorrect username or password.") },
    { SessionManagerBase::ServerError,
        //: ERROR TITLE for Connection to server failed. Try again later. If the problem persists please contact
        //: your service provider.
        QT_TRANSLATE_NOOP("Application", "Connection Error"),
        //: ERROR DESCRIPTION Connection to server failed. Try again later. If the problem persists please contact
        //: your service provider.
        QT_TRANSLATE_NOOP("Application",
            "Connection to server failed. Try again later. If the problem persists please contact your service "
            "provider.") },
    { SessionManagerBase::ExpiredUser,
        //: ERROR TITLE for Authentication failed
        QT_TRANSLATE_NOOP("Application", "Unable to login"),
        //: DO NOT TRANSLATE
        QT_TRANSLATE_NOOP("Application", "expiredUserError") },
    { SessionManagerBase::DeviceNotRegistered,
        //: ERROR TITLE for This device is not properly registered. Please contact your system administrator.
        QT_TRANSLATE_NOOP("Application", "Failed to retrieve configuration"),
        //: ERROR DESCRIPTION This device is not properly registered. Please contact your system administrator.
        QT_TRANSLATE_NOOP(
            "Application", "This device is not properly registered. Please contact your system administrator.") },
};

// Every error without a row of its own.
constexpr BoxTexts otherSessionError = {
    //: ERROR TITLE for Configuration error, please contact your service provider.
    QT_TRANSLATE_NOOP("Application", "Login Failed"),
    //: ERROR DESCRIPTION Configuration error, please contact your service provider.
    QT_TRANSLATE_NOOP("Application", "Configuration error, please contact your service provider.")
};

// The authentication errors of a sign-in with a PIV card.
constexpr BoxTexts pivCardSessionError = {
    //: ERROR TITLE for Authentication failed
    QT_TRANSLATE_NOOP("Application", "Sign in Failed"),
    //: ERROR DESCRIPTION Authentication failed
    QT_TRANSLATE_NOOP("Application", "Could not authenticate your PIV Card. Contact your administrator.")
};

struct KeyStorageRow
{
    int keyType;
    const char* text;
};

constexpr KeyStorageRow keyStorageRows[] = {
    { KeyStorage::ExtensionConfiguration,
        //: ERROR DESCRIPTION Extension configuration data lost, please go to Options to re-configure.
        QT_TRANSLATE_NOOP("Application", "Extension configuration data lost, please go to Options to re-configure.") },
    { KeyStorage::ChatHistory,
        //: ERROR DESCRIPTION Chat history lost, due to "key storage" corruption.
        QT_TRANSLATE_NOOP("Application", "Chat history lost, due to \"key storage\" corruption.") },
    { KeyStorage::Options,
        //: ERROR DESCRIPTION Saved options lost, please re-configure.
        QT_TRANSLATE_NOOP("Application", "Saved options lost, please re-configure.") },
};

QString translated(const char* text)
{
    return QCoreApplication::translate("Application", text);
}

BoxTexts sessionErrorBox(int error, bool pivSignIn)
{
    const bool authentication
        = error == SessionManagerBase::AuthenticationError || error == SessionManagerBase::ExpiredUser;
    if (authentication && pivSignIn)
        return pivCardSessionError;
    // An unavailable server reads to the user as any other failed server.
    if (error == SessionManagerBase::ServerUnavailable)
        error = SessionManagerBase::ServerError;
    for (const SessionErrorRow& row : sessionErrorRows) {
        if (row.error == error)
            return { row.title, row.text };
    }
    return otherSessionError;
}

} // namespace

Box sessionError(int error, bool pivSignIn)
{
    const BoxTexts box = sessionErrorBox(error, pivSignIn);
    return { translated(box.title), translated(box.text) };
}

QString keyStorageLoss(int keyType)
{
    for (const KeyStorageRow& row : keyStorageRows) {
        if (row.keyType == keyType)
            return translated(row.text);
    }
    return QString();
}

} // namespace ApplicationErrorTexts
