/*
 * Turns requests to share the own room into clipboard content or a mail draft. A request connects
 * one answer slot to the room controller's invitationGenerated and asks for the invitation; the
 * slot then uses the guest URL it is given and drops its own connection. Without a controller the
 * request ends at once: the invitation forms are built with an empty guest URL, while the link
 * forms just log an error. Mail goes out through doOpenUrl, which reaches handleOpenUrl from the
 * event loop. The session pointer is borrowed and is tested for null wherever it is used.
 */
#include "Utils/my_room_helper.h"

#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace Utils {

namespace {
const char NoGuestLink[] = "No room controller and/or guest handler, cannot get guest URL link";

// A value of a mailto header field (RFC 6068): everything but the unreserved characters is
// percent-encoded, so "&", "#", "?" or a line break stay inside the value.
QByteArray mailtoValue(const QString& value)
{
    // "a&b c" becomes "a%26b%20c" and a line break "%0D%0A". The result is plain ASCII, so
    // sendEmail() can read it back with fromLatin1 without loss.
    return QUrl::toPercentEncoding(value);
}
} // namespace

MyRoomHelper::MyRoomHelper(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    // Queued, so the mail program is started from the event loop, after the answer slot that
    // emitted doOpenUrl has returned and dropped its connection.
    CHECKED_CONNECT(this, &MyRoomHelper::doOpenUrl, this, &MyRoomHelper::handleOpenUrl, Qt::QueuedConnection);
}

bool MyRoomHelper::requestInvitation(AnswerSlot answer, const char* connectText)
{
    Zelcor::MyRoom::Controller* controller = m_Session ? m_Session->myroomController() : nullptr;
    if (!controller)
        return false;
    // Connected before the request goes out: an answer emitted inside retrieveInvitation() would
    // otherwise find no receiver.
    if (!connect(controller, &Zelcor::MyRoom::Controller::invitationGenerated, this, answer))
        LOG_ERROR << connectText << " failed";
    controller->retrieveInvitation();
    return true;
}

// Removes the connections of this one slot only. If a copy and an e-mail request wait together,
// one answer runs both slots and each takes away its own connections.
void MyRoomHelper::dropAnswer(AnswerSlot answer)
{
    if (Zelcor::MyRoom::Controller* controller = m_Session ? m_Session->myroomController() : nullptr)
        disconnect(controller, &Zelcor::MyRoom::Controller::invitationGenerated, this, answer);
}

// The slot name is used twice, as the member pointer to connect and, through #slot, in the text
// logged when the connect fails.
#define MY_ROOM_REQUEST(slot)                                                                                          \
    requestInvitation(&MyRoomHelper::slot,                                                                             \
        "QObject::connect( (m_Session->myroomController()), (&Zelcor::MyRoom::Controller::invitationGenerated), "      \
        "(this), (&Utils::MyRoomHelper::" #slot ") )")

void MyRoomHelper::copyInvitation()
{
    // Without a controller the invitation is still copied, just without its guest section, since
    // buildInvitation() skips an empty URL. guestInvitationCopied is emitted on the answered path
    // only.
    if (!MY_ROOM_REQUEST(guestInvitationReadyToBeCopied))
        copyInvitationToClipboard(QString());
}

void MyRoomHelper::sendInvitation()
{
    if (!MY_ROOM_REQUEST(guestInvitationReadyToBeSentViaEmail))
        sendInvitationByEmail(QString());
}

void MyRoomHelper::copyGuestLink()
{
    // A link has nothing to fall back on, so the clipboard stays as it was.
    if (!MY_ROOM_REQUEST(guestLinkReadyToBeCopied))
        LOG_ERROR << NoGuestLink;
}

void MyRoomHelper::emailGuestLink()
{
    if (!MY_ROOM_REQUEST(guestLinkReadyToBeSentViaEmail))
        LOG_ERROR << NoGuestLink;
}

void MyRoomHelper::getInvitation()
{
    if (MY_ROOM_REQUEST(guestInvitationReadyToBeNotified))
        return;
    LOG_WARNING << NoGuestLink;
    // Listeners of the session get an answer in this case too: an empty link stands for "none
    // available".
    if (m_Session)
        m_Session->notifyGuestJoinLinkReceived(QString());
}

#undef MY_ROOM_REQUEST

void MyRoomHelper::guestInvitationReadyToBeCopied(QString, QString guestUrl)
{
    copyInvitationToClipboard(guestUrl);
    // Dropped before the signal: a listener that asks for the invitation again from
    // guestInvitationCopied gets a new connection, which a later drop would take away. The
    // clipboard is already filled when the signal arrives.
    dropAnswer(&MyRoomHelper::guestInvitationReadyToBeCopied);
    emit guestInvitationCopied();
}

void MyRoomHelper::guestInvitationReadyToBeSentViaEmail(QString, QString guestUrl)
{
    sendInvitationByEmail(guestUrl);
    dropAnswer(&MyRoomHelper::guestInvitationReadyToBeSentViaEmail);
}

void MyRoomHelper::guestInvitationReadyToBeNotified(QString, QString guestUrl)
{
    if (m_Session)
        m_Session->notifyGuestJoinLinkReceived(guestUrl);
    dropAnswer(&MyRoomHelper::guestInvitationReadyToBeNotified);
}

void MyRoomHelper::guestLinkReadyToBeCopied(QString, QString guestUrl)
{
    copyGuestLinkToClipboard(guestUrl);
    dropAnswer(&MyRoomHelper::guestLinkReadyToBeCopied);
    emit guestLinkCopied();
}

void MyRoomHelper::guestLinkReadyToBeSentViaEmail(QString, QString guestUrl)
{
    sendGuestLinkByEmail(guestUrl);
    dropAnswer(&MyRoomHelper::guestLinkReadyToBeSentViaEmail);
}

void MyRoomHelper::copyInvitationToClipboard(const QString& guestUrl)
{
    // No check for a missing contact is needed, because buildInvitation() answers null with an
    // empty text.
    const Zelcor::Contacts::ContactPtr own = getOwnContact();
    copyHtmlToClipboard(buildInvitation(own.data(), false, guestUrl), buildInvitation(own.data(), true, guestUrl));
}

void MyRoomHelper::copyGuestLinkToClipboard(const QString& guestUrl)
{
    // The escaped address serves as target and as visible text: "r?x=1&y=2" becomes
    // "r?x=1&amp;y=2" in both places, as one arg() call fills both %1 marks.
    const QString href = guestUrl.toHtmlEscaped();
    copyHtmlToClipboard(guestUrl, QStringLiteral("<a href=\"%1\">%1</a>").arg(href));
}

void MyRoomHelper::sendInvitationByEmail(const QString& guestUrl)
{
    const Zelcor::Contacts::ContactPtr own = getOwnContact();
    sendEmail(
        buildInvitation(own.data(), false, guestUrl), tr("%1: Join My Room").arg(QCoreApplication::applicationName()));
}

void MyRoomHelper::sendGuestLinkByEmail(const QString& guestUrl)
{
    const Zelcor::Contacts::ContactPtr own = getOwnContact();
    const QString first = own ? own->firstName() : QString();
    const QString last = own ? own->lastName() : QString();
    // Both names go in with a single arg(first, last) call, so a "%2" inside a first name is not
    // taken for the second placeholder.
    sendEmail(
        buildInvitation(own.data(), false, guestUrl), tr("%1 %2 would like you to join a meeting").arg(first, last));
}

void MyRoomHelper::sendEmail(const QString& body, const QString& subject)
{
    // The subject is one header line: a line break in a name must not start another header.
    QString oneLineSubject = subject;
    // The pair is replaced before the single characters, so "A\r\nB" becomes "A B" with one blank
    // instead of two.
    oneLineSubject.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QString url = QStringLiteral("mailto:?body=") + QString::fromLatin1(mailtoValue(body))
        + QStringLiteral("&subject=") + QString::fromLatin1(mailtoValue(oneLineSubject));
    emit doOpenUrl(url);
}

void MyRoomHelper::handleOpenUrl(QString email)
{
    // The body carries the guest link, which lets anyone into the room: it is not logged.
    LOG_DEBUG << "Opening email: " << email.section(QLatin1Char('?'), 0, 0) << " (" << email.size() << " characters)";
    if (!QDesktopServices::openUrl(QUrl(email, QUrl::TolerantMode)))
        LOG_ERROR << "Failed to open url " << email.section(QLatin1Char('?'), 0, 0);
}

void MyRoomHelper::copyAttendeeNamesToClipboard()
{
    const Zelcor::Contacts::ContactPtr own = getOwnContact();
    Zelcor::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    // The room session is looked up by the own contact's MyRoomChat address. No session manager,
    // no contact or no controller all end in a null session and the error below.
    Zelcor::Controllers::CommunicationSession* session = (own && comms)
        ? comms->getSession(own->getProperty(Zelcor::Contacts::Properties::MyRoomChat).toString())
        : nullptr;
    if (!session || !session->isMyRoomSession()) {
        LOG_ERROR << "No my room session, cannot copy attendees to clipboard";
        return;
    }
    const QString names = session->getAttendeeNames(tr("Unknown")).join(tr(", "));
    QGuiApplication::clipboard()->setText(names, QClipboard::Clipboard);
    LOG_INFO << "Copied " << names << " to clipboard";
}

void MyRoomHelper::copyHtmlToClipboard(const QString& text, const QString& html)
{
    // Both forms sit in one QMimeData because each write to the clipboard replaces what was there;
    // the program pasted into picks the form it can use. The clipboard takes ownership of the
    // object.
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

Zelcor::Contacts::ContactPtr MyRoomHelper::getOwnContact() const
{
    if (!m_Session || !m_Session->contactsManager())
        return Zelcor::Contacts::ContactPtr();
    // Index 0 of the contacts manager is used as the own contact. Callers must expect a null
    // pointer, which they get without a session or a contacts manager.
    return m_Session->contactsManager()->getContact(0);
}

} // namespace Utils
