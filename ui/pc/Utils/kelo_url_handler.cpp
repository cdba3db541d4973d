/*
 * Turns a link payload into a request to open a meeting room. initialize() decodes the link, looks
 * for the room's chat address and notes which session parts must be connected. State changes, the
 * room controller's ready signal and an arriving vCard lead back to tryCreate(), which emits
 * createMyRoomSession() once nothing is outstanding. The chat address comes from the link, a known
 * contact or that contact's vCard. A timer limits the wait, and cleanUp() ends it on success, on
 * timeout and before a new session.
 */
#include "Utils/kelo_url_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"
#include "zelcor/services/xmpp/xmpp_jid_validator.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QXmppVCardIq.h>

namespace Utils {

namespace {
// The contact's personal-room chat address.
const int kContactRoomChatField = 57;
} // namespace

KeloUrlHandler::KeloUrlHandler(const QString& url)
    : m_Url(url)
{
    // The vCard arrives over a queued connection, which can carry the type only once it is
    // registered.
    qRegisterMetaType<QXmppVCardIq>("QXmppVCardIq");
    m_Timeout.setInterval(kTimeoutMs);
    m_Timeout.setSingleShot(true);
    CHECKED_CONNECT(&m_Timeout, &QTimer::timeout, this, &KeloUrlHandler::onTimeout);
}

KeloUrlHandler::~KeloUrlHandler()
{
    cleanUp();
}

// For the text call="100";chat="r@x" and the name chat, the match starts at 11, the value at 17
// and the closing quote is at 20, so mid(17, 3) gives r@x.
QString KeloUrlHandler::attribute(const QString& text, const QString& name)
{
    const QString start = name + QStringLiteral("=\"");
    const int from = text.indexOf(start, 0, Qt::CaseSensitive);
    if (from < 0)
        return QString();
    const int valueStart = from + start.size();
    const int end = text.indexOf(QLatin1Char('"'), valueStart);
    if (end < 0)
        return QString();
    return text.mid(valueStart, end - valueStart);
}

KeloLinkAttributes KeloUrlHandler::parsePayload(const QString& payload, QString* error)
{
    KeloLinkAttributes result;
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(payload.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An empty payload decodes without an error, so emptiness needs its own test.
    if (!decoded || decoded.decoded.isEmpty()) {
        if (error)
            *error = QStringLiteral("The link is not valid Base64.");
        return result;
    }
    const QString uri = QString::fromUtf8(decoded.decoded);
    result.call = attribute(uri, QStringLiteral("call"));
    result.chat = attribute(uri, QStringLiteral("chat"));
    result.webcollab = attribute(uri, QStringLiteral("webcollab"));
    result.jid = attribute(uri, QStringLiteral("jid"));
    // On success the text is cleared, because initialize() takes a non-empty one as a failure.
    if (error)
        *error = result.isEmpty() ? QStringLiteral("The link holds no room attributes.") : QString();
    return result;
}

void KeloUrlHandler::initialize(Zelcor::Sessions::SessionManagerBase* session)
{
    if (!session) {
        LOG_INFO << "Link waits for a session";
        return;
    }
    // A link kept over sessions starts again from nothing with each one.
    cleanUp();
    // cleanUp() leaves this connection alone, since tryCreate() emits right after calling it.
    // Without the disconnect here, a second session would leave the signal bound to the former
    // controller as well.
    disconnect(m_ControllerConnection);
    // An invalid QVariant means the part is not waited for; false means it is waited for and not
    // ready yet, true that it is ready.
    m_CallReady = m_XmppReady = m_MyRoomReady = QVariant();
    m_Contacts = session->contactsManager();
    m_XmppSession = session->getXmppSession();

    QString error;
    const KeloLinkAttributes link = parsePayload(m_Url, &error);
    if (!error.isEmpty())
        LOG_WARNING << "Link not usable: " << error;
    LOG_INFO << "uri: call=\"" << link.call << "\";chat=\"" << link.chat << "\";webcollab=\"" << link.webcollab
             << "\";jid=\"" << link.jid << "\"";
    m_Call = link.call;
    m_WebCollab = link.webcollab;
    m_ContactJid = link.jid;
    m_Chat.clear();
    LOG_INFO << "m_ContactJid: " << m_ContactJid;

    // A jid in the link takes precedence: the chat attribute is then ignored and the address is
    // looked up through the contact.
    if (!m_ContactJid.isEmpty()) {
        if (m_Contacts) {
            const auto contact = m_Contacts->getContactByKey(m_ContactJid);
            if (contact) {
                m_Chat = contact->fieldValue(kContactRoomChatField).toString();
                LOG_INFO << "m_Chat: " << m_Chat;
            }
        }
        // The order of the tests matters: the vCard is requested only when the contact gave no
        // address, and the state connection is made only when that request could not be sent yet.
        // It is then tried again when the XMPP session connects.
        if (m_Chat.isEmpty() && !requestVCard() && m_XmppSession) {
            m_XmppStateConnection = CHECKED_CONNECT(m_XmppSession.data(), &Zelcor::Sessions::SubSession::stateChanged,
                this, [this](const Zelcor::Sessions::SubSession*, Zelcor::Sessions::SubSession::State state) {
                    if (state == Zelcor::Sessions::SubSession::Connected)
                        requestVCard();
                });
        }
    } else {
        m_Chat = link.chat;
    }

    Zelcor::Controllers::CommsSessionController* c = session->commsSessionController();
    if (!c)
        return;
    m_ControllerConnection = CHECKED_CONNECT(this, &KeloUrlHandler::createMyRoomSession, c,
        static_cast<void (Zelcor::Controllers::CommsSessionController::*)(const QString&, const QString&,
            const QString&)>(&Zelcor::Controllers::CommsSessionController::createMyRoomSession));
    if (!m_Call.isEmpty())
        addSubsession(session->getSipSession(), m_CallReady);
    if (!m_Chat.isEmpty() || !m_WebCollab.isEmpty())
        addSubsession(m_XmppSession.data(), m_XmppReady);
    Zelcor::MyRoom::Controller* myroomCtrl = session->myroomController();
    if (myroomCtrl && myroomCtrl->isMyRoomChat(m_Chat)) {
        m_WatchedObjects.append(Zelcor::Utils::SharedPointer<QObject>(myroomCtrl));
        m_MyRoomReady = myroomCtrl->isReady();
        LOG_INFO << "is MyRoom: " << myroomCtrl << " ready: " << m_MyRoomReady.toBool();
        CHECKED_CONNECT(myroomCtrl, &Zelcor::MyRoom::Controller::myRoomReady, this, &KeloUrlHandler::onMyRoomReady);
    }
    tryCreate();
}

// A missing or disabled part leaves ready invalid, so tryCreate() does not wait for it.
void KeloUrlHandler::addSubsession(Zelcor::Sessions::SubSession* ss, QVariant& ready)
{
    if (!ss || !ss->isEnabled())
        return;
    m_WatchedObjects.append(Zelcor::Utils::SharedPointer<QObject>(ss));
    ready = ss->getState() == Zelcor::Sessions::SubSession::Connected;
    LOG_INFO << "Subsession included: " << ss << " (" << ss->getId() << ")  ready: " << ready.toBool();
    CHECKED_CONNECT(ss, &Zelcor::Sessions::SubSession::stateChanged, this, &KeloUrlHandler::onStateChanged);
}

// Without a chat address nothing is started, not even the timer; vCardReceived() calls again when
// one arrives.
void KeloUrlHandler::tryCreate()
{
    if (m_Chat.isEmpty())
        return;
    // Each call that gets here starts the timer afresh, so the wait counts from the latest change
    // and not from initialize().
    m_Timeout.start();
    auto ready = [](const QVariant& v) { return !v.isValid() || v.toBool(); };
    if (ready(m_CallReady) && ready(m_XmppReady) && ready(m_MyRoomReady)) {
        // Disconnecting before the emit keeps state changes that come with opening the room from
        // asking for it a second time.
        cleanUp();
        emit createMyRoomSession(m_Call, m_Chat, m_WebCollab);
    }
}

void KeloUrlHandler::cleanUp()
{
    for (const auto& watched : qAsConst(m_WatchedObjects)) {
        if (watched)
            disconnect(watched.data(), nullptr, this, nullptr);
    }
    m_WatchedObjects.clear();
    if (m_XmppStateConnection)
        disconnect(m_XmppStateConnection);
    m_Timeout.stop();
}

void KeloUrlHandler::onStateChanged(const Zelcor::Sessions::SubSession* ss, Zelcor::Sessions::SubSession::State state)
{
    ASSERT_RETURN(ss);
    LOG_INFO << ss << " (" << ss->getId() << ") in state: " << Zelcor::Sessions::SubSession::enumToString(state);
    const bool connected = state == Zelcor::Sessions::SubSession::Connected;
    // Parts that addSubsession() left out stay invalid here; giving them a value would make
    // tryCreate() wait for them.
    if (ss->isSip() && m_CallReady.isValid())
        m_CallReady = connected;
    else if (ss->isXmpp() && m_XmppReady.isValid())
        m_XmppReady = connected;
    tryCreate();
}

void KeloUrlHandler::onMyRoomReady()
{
    LOG_INFO << sender();
    m_MyRoomReady = true;
    tryCreate();
}

bool KeloUrlHandler::requestVCard()
{
    if (!m_XmppSession)
        return false;
    Zelcor::Services::Xmpp::XmppContactDataService* xcds = m_XmppSession->getXmppContactDataService();
    if (!xcds)
        return false;
    // Connected before the request goes out, so that the answer cannot be missed.
    UNIQUE_CONNECT(xcds,
        static_cast<void (Zelcor::Services::Xmpp::XmppContactDataService::*)(const QXmppVCardIq& vcard,
            const QString& bareJid)>(&Zelcor::Services::Xmpp::XmppContactDataService::vCardReceivedForJid),
        this, &KeloUrlHandler::vCardReceived, Qt::QueuedConnection);
    xcds->requestVCard(m_ContactJid, false);
    return true;
}

void KeloUrlHandler::vCardReceived(const QXmppVCardIq& vcard, const QString& jid)
{
    // The signal names the owner of the vCard, so one for another contact is passed over and the
    // wait for the linked contact's goes on.
    if (jid.compare(m_ContactJid, Qt::CaseInsensitive) != 0)
        return;
    QObject* service = sender();
    // The vCard field holds the Base64 text of the room's chat address; a plain address (which
    // is never valid Base64: it holds "@" and ".") is taken as it is.
    const QString field = Zelcor::Services::Xmpp::XmppContactDataService::confChatOf(vcard);
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(field.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // For example, cm9vbUB4 decodes to room@x. An empty field decodes without an error to an empty
    // address, and tryCreate() then does nothing.
    m_Chat = decoded ? QString::fromUtf8(decoded.decoded) : field;
    LOG_INFO << "m_Chat: " << m_Chat;
    tryCreate();
    if (service)
        disconnect(service, nullptr, this, nullptr);
}

void KeloUrlHandler::onTimeout()
{
    // Stops listening first, so that a part connecting while the message is up no longer opens the
    // room.
    cleanUp();
    const QString room = Zelcor::Services::Xmpp::XmppJidValidator::getRoomJidPart(m_Chat, 2);
    // The whole chat address is shown when no room part can be taken from it.
    QString name = m_Chat;
    if (!room.isEmpty()) {
        name = room;
        // The contact store of this build keeps no display names apart from the key.
        if (m_Contacts && m_Contacts->getContactByKey(room))
            name = m_Contacts->getContactByKey(room)->key();
    }
    Dialogs::MessageWindow::showMessage(
        //: ERROR TITLE for Failed to join %1's room due to network connection issues. Please try again after the
        //: connection is restored
        tr("Failed to Join Room"),
        //: ERROR DESCRIPTION Failed to join %1's room due to network connection issues. Please try again after the
        //: connection is restored
        tr("Failed to join %1's room due to network connection issues. Please try again after the connection is "
           "restored")
            .arg(name),
        false, QDialogButtonBox::Ok);
}

} // namespace Utils
