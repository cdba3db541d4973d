// The banner texts of each error id.

#include "Models/error_info_model.h"

#include "application.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QCoreApplication>

namespace Models {

namespace {

bool configFlag(const Zelcor::Sessions::SessionManagerBase* session, int id)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    // A missing session or configuration counts as the feature being off.
    return config && config->value(id).toBool();
}

// Asks the configuration of the running application, not that of m_Session, so the LDAP texts can
// be filled without a session. With no application or no configuration the answer is no
// credentials.
bool applicationHasLdapCredentials()
{
    const auto* application = Application::current();
    const Zelcor::Configuration::Config* config = application ? application->getConfig() : nullptr;
    return config && config->hasLdapCredentials();
}

} // namespace

// Sets the description and the accept behaviour, but a title only for the network case. For
// missing or rejected credentials the caller has to provide the title, or the record stays without
// one.
void ErrorInfoModel::fillLdapTexts(ErrorInfo& info)
{
    // The flag travels with the record, so a refill after a language change still speaks of the
    // connection. New credentials would not help here, so accepting the message opens nothing.
    if (info.ldapNetworkError) {
        info.title = tr("Corporate Directory (LDAP) Error", "ERROR TITLE LDAP Network error");
        info.description = tr("Can not connect to LDAP server.", "ERROR DESCRIPTION Can not connect to LDAP server.");
        info.openOptionsOnAccept = 0;
        return;
    }
    // Stored credentials that fail are a matter for the provider: the hint says so and the window
    // has only an OK button. Without stored credentials the hint names the options, and the value
    // 1 makes showExtendedInfo add Cancel and open the LDAP settings on accept.
    const bool hasCredentials = applicationHasLdapCredentials();
    const QString hint = hasCredentials ? tr("Please contact your service provider")
                                        : tr("You can update your credentials from the %1").arg(tr("Options"));
    // The hint is translated on its own and then put in place of %1, so without credentials the
    // text ends in "You can update your credentials from the Options."
    info.description = tr("Your LDAP credentials seem to be unavailable or invalid. %1.",
        "ERROR DESCRIPTION Your LDAP credentials seem to be unavailable or invalid. %1.")
                           .arg(hint);
    info.openOptionsOnAccept = hasCredentials ? 0 : 1;
}

// Writes texts into a record whose id is set and leaves the id, the ignore flag and the window
// alone. It serves new records as well as shown ones after a language change, so it must give the
// right result when run again on a filled record. A title left empty makes raise and collect drop
// the record.
void ErrorInfoModel::fillErrorInfo(ErrorInfo& info)
{
    switch (info.id) {
    case SIP:
        // The second argument of tr is no text for the user: Qt uses it together with the source
        // text to find the translation. Changing either one loses the existing translations of
        // this entry.
        info.title = tr("Calls unavailable",
            "ERROR TITLE for Calling is unavailable. Please check your network connection to ensure that your system "
            "allows calls (SIP). If the problem persists contact your service provider.");
        info.description = tr("Calling is unavailable. Please check your network connection to ensure that your "
                              "system allows calls (SIP). If the problem persists contact your service provider.",
            "ERROR DESCRIPTION Calling is unavailable. Please check your network connection to ensure that your system "
            "allows calls (SIP). If the problem persists contact your service provider.");
        break;
    case XMPP:
        // The title names only what fails; the advice to the user is in the description, which the
        // message window shows on request.
        info.title = tr("Chat unavailable",
            "ERROR TITLE for Chat is unavailable. Please check your network connection to ensure that your system "
            "allows messaging (XMPP). If the problem persists contact your service provider.");
        info.description = tr("Chat is unavailable. Please check your network connection to ensure that your system "
                              "allows messaging (XMPP). If the problem persists contact your service provider.",
            "ERROR DESCRIPTION Chat is unavailable. Please check your network connection to ensure that your system "
            "allows messaging (XMPP). If the problem persists contact your service provider.");
        break;
    case QVI:
        // Call settings are tested first because their text covers both features. With both
        // switched on the user reads about call settings and calling from phone; with only the
        // second, just about calling from phone. With neither, a new record keeps its empty title
        // and is not shown.
        if (configFlag(m_Session, Zelcor::Configuration::Ids::CallSettingsEnabled)) {
            info.title = tr("Some events are unavailable",
                "ERROR TITLE for Call settings and calling from phone are unavailable. Please check your network "
                "connection. If the problem persists contact your service provider.");
            info.description = tr("Call settings and calling from phone are unavailable. Please check your network "
                                  "connection. If the problem persists contact your service provider.",
                "ERROR DESCRIPTION Call settings and calling from phone are unavailable. Please check your network "
                "connection. If the problem persists contact your service provider.");
        } else if (configFlag(m_Session, Zelcor::Configuration::Ids::CallFromPhoneEnabled)) {
            info.title = tr("Call from phone unavailable",
                "ERROR TITLE for Calling from phone is unavailable. Please check your network connection and ensure "
                "that your account is properly provisioned. If the problem persists contact your service provider.");
            info.description = tr("Calling from phone is unavailable. Please check your network connection and "
                                  "ensure that your account is properly provisioned. If the problem persists contact "
                                  "your service provider.",
                "ERROR DESCRIPTION Calling from phone is unavailable. Please check your network connection and ensure "
                "that your account is properly provisioned. If the problem persists contact your service provider.");
        }
        break;
    case QVICallLogs:
        // This row comes from a failed retrieval and goes when call logs next arrive; the status
        // evaluation leaves it alone.
        info.title = tr("Error retrieving history",
            "ERROR TITLE for Unable to retrieve updated call logs. Please check your network connection. If the "
            "problem persists contact your service provider.");
        info.description = tr("Unable to retrieve updated call logs. Please check your network connection. If the "
                              "problem persists contact your service provider.",
            "ERROR DESCRIPTION Unable to retrieve updated call logs. Please check your network connection. If the "
            "problem persists contact your service provider.");
        break;
    case LDAP:
        // Has to stand before the call below, which replaces this title when the server could not
        // be reached. In the credentials case it remains.
        info.title = tr("Corporate directory credential error",
            "ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.");
        fillLdapTexts(info);
        break;
    case Outlook:
        // Here the %1 is part of the lookup key and is not replaced; only the one in the
        // description takes the translated word for the options.
        info.title = tr("Outlook not detected",
            "ERROR TITLE for There was an error locating Microsoft Outlook on your system. If you have Outlook "
            "installed, please exit and restart your client. If you do not have Outlook installed, you can disable "
            "Outlook features via %1.");
        info.description = tr("There was an error locating Microsoft Outlook on your system. If you have Outlook "
                              "installed, please exit and restart your client. If you do not have Outlook installed, "
                              "you can disable Outlook features via %1.",
            "ERROR DESCRIPTION There was an error locating Microsoft Outlook on your system. If you have Outlook "
            "installed, please exit and restart your client. If you do not have Outlook installed, you can disable "
            "Outlook features via %1.")
                               .arg(tr("Options"));
        break;
    case EmergencyCalls:
        // The record is collected when the configuration asks for the warning and does not state
        // that emergency calls are supported.
        info.title = tr("Emergency calls unavailable",
            "ERROR TITLE for Emergency calls are not supported. Please use another phone.");
        info.description = tr("Emergency calls are not supported. Please use another phone.",
            "ERROR DESCRIPTION Emergency calls are not supported. Please use another phone.");
        break;
    case ReadOnlyContacts:
        // Shown while the contacts are in read-only mode, which is learned both from the contacts'
        // own signal and from the status evaluation.
        info.title = tr("Contact list version mismatch",
            "ERROR TITLE for Contact list version mismatch - contact list is read only.");
        info.description = tr("Contact list version mismatch - contact list is read only.",
            "ERROR DESCRIPTION Contact list version mismatch - contact list is read only.");
        break;
    case CommsSessionLimit:
        // Goes with the action that starts another communication session: the row appears when
        // that action is disabled and leaves when it is enabled again.
        info.title = tr("No new communications allowed",
            "ERROR TITLE for The maximum amount of communication windows has been reached. Please close some to open "
            "new ones.");
        info.description
            = tr("The maximum amount of communication windows has been reached. Please close some to open new ones.",
                "ERROR DESCRIPTION The maximum amount of communication windows has been reached. Please close some to "
                "open new ones.");
        break;
    case QVICredentials:
        if (const Zelcor::Qvi::QviCredentialsControl* control
            = m_Session ? m_Session->getQviCredentialsControl() : nullptr) {
            // Only a negative count means expired. On the last day the count is 0 and the title
            // still says that the password expires soon. Without a control a new record keeps its
            // empty title and is dropped.
            info.title = control->getDaysToPasswordExpiry() < 0 ? tr("Password has expired", "WARNING")
                                                                : tr("Password expires soon", "WARNING");
            // A blank keeps the "More" link, which opens the password dialog instead of a text.
            info.description = QStringLiteral(" ");
        }
        break;
    case AutomaticUpdateDownloadError:
        // This stays until another download starts, since neither the end of a download nor the
        // status evaluation removes it.
        info.title = tr("Update download failed.", "ERROR TITLE for automatic update download failed");
        info.description = tr("There was an issue downloading the update.\nPlease try again at another time by going "
                              "to Help > Check for Updates.");
        break;
    case AutomaticUpdateDownloadInProgress:
        // The description is seen at once, because the slot that raises this row also opens its
        // details. The row and its window go away when the download completes.
        info.title = tr("Update download in progress...", "ERROR TITLE for automatic update download started");
        info.description
            = tr("Newer version download is in progress. You will be notified once the download is complete");
        break;
    case OutlookPlugin:
        // This build has no mail-program plug-in, so it never reports a set-up error.
        break;
    case LyncConnection:
        // Both the connection signal and the status evaluation can raise this row; the check in
        // addData keeps it from appearing twice.
        info.title = tr("Skype for Business Error", "ERROR TITLE for Skype for Business error.");
        info.description = tr("Skype for Business integration connection failed",
            "ERROR DESCRIPTION of the error Skype for Business connection failure.");
        break;
    case ApiNotAvailable:
        info.title = tr("Extensions unavailable", "ERROR TITLE for extensions unavailable error");
        // The name of the running application is filled in, so the text follows whatever name it
        // was started under.
        info.description
            = tr("There was a problem adding extensions. Close all other communication applications and restart %1.")
                  .arg(QCoreApplication::applicationName());
        break;
    case AutoReconfigureAvailable:
        info.title = tr("Configuration update is available.", "ERROR TITLE for Configuration update available");
        // The blank serves as for the password row: the click leads to the configuration update
        // dialog, so there is no text to show.
        info.description = QStringLiteral(" ");
        break;
    // These ids get no texts here, so raise and collect drop them unless a subclass overrides
    // fillErrorInfo and sets a title. Listing them instead of using a default lets compilers warn
    // when a new id is left out of the switch.
    case XMPPAndSIP:
    case DNDActive:
    case CallForwardActive:
        break;
    }
}

} // namespace Models
