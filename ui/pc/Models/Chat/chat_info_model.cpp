/*
 * Keeps a flat, append-only list of information lines about a chat for item views. The slots turn
 * chat, guest and sharing events into rich text, mostly through addPersonLine and addLineNow, and
 * addInfoMessage appends the result and notifies the views. Names and addresses are HTML-escaped
 * before they enter a line, so new slots should pass raw names to addPersonLine and escape
 * anything else themselves.
 */
#include "Models/Chat/chat_info_model.h"

#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QUrl>

namespace Models {
namespace Chat {

namespace {

QString timeNow()
{
    return Utils::StringHelper::localizedTimeFormat(QTime::currentTime());
}

// A join address becomes a link only for the web; anything else (file:, custom schemes) would
// let a remote inviter make the desktop open local programs, so it stays plain text.
QString joinLink(const QString& joinUrl)
{
    // The same escaped string serves as link target and visible text. Escaping also covers double
    // quotes, so an address cannot end the href attribute early.
    const QString escaped = joinUrl.toHtmlEscaped();
    const QString scheme = QUrl(joinUrl).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return escaped;
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
}

} // namespace

QString toBoldHtml(const QString& text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

ChatInfoModel::ChatInfoModel(Zelcor::Controllers::CommunicationSession* session,
    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_Contacts(contacts)
{ }

int ChatInfoModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a view is asking for the children of a line; a flat list has none.
    return parent.isValid() ? 0 : m_Messages.size();
}

QVariant ChatInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Messages.size())
        return QVariant();
    const InfoMessage& message = m_Messages.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return message.text;
    case LocalTimeRole:
        return message.localTime;
    case UtcTimeRole:
        return message.utcTime;
    case ShowReadMoreLinkRole:
        return message.showReadMoreLink;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatInfoModel::roleNames() const
{
    // The base names are kept, so a QML view can read the rich text as "display", which data()
    // answers in the same way as TextRole.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ShowReadMoreLinkRole, "showReadMoreLink");
    return names;
}

void ChatInfoModel::addInfoMessage(
    const QString& text, const QDateTime& localTime, const QDateTime& utcTime, bool showReadMoreLink)
{
    LOG_DEBUG << text;
    // The new line takes the index equal to the old size: with three lines present, it becomes row
    // 3. Views must be told by beginInsertRows before the list changes, or their row counts no
    // longer match.
    const int row = m_Messages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Messages.append({ text, localTime, utcTime, showReadMoreLink });
    endInsertRows();
}

void ChatInfoModel::clear()
{
    beginResetModel();
    m_Messages.clear();
    endResetModel();
}

QString ChatInfoModel::getDesktopShareDisplayName(const QString& jid) const
{
    // An empty result means "nobody"; onCurrentSharerChanged relies on it to leave out a line.
    if (jid.isEmpty())
        return QString();
    // The service names sharers by their bare chat address.
    const QString lookUp = Zelcor::Utils::bareJid(jid);
    LOG_OTHER << "Evaluating data: " << jid << " -> " << lookUp;
    const Zelcor::Contacts::ContactPtr contact
        = m_Contacts ? m_Contacts->getContactByJid(lookUp) : Zelcor::Contacts::ContactPtr();
    if (contact && !contact->displayName().isEmpty())
        return contact->displayName();
    // Without a contact or a display name, the address is returned as it was given, not in the
    // shortened form used for the lookup.
    return jid;
}

void ChatInfoModel::onChatParticipantsAdded(const QStringList& names, bool initialList)
{
    if (initialList) {
        // One clock reading supplies both times, so they denote the same instant.
        const QDateTime now = QDateTime::currentDateTime();
        // The names are joined first and escaped together, which covers the translated separator
        // too.
        const QString list = names.join(tr(", ")).toHtmlEscaped();
        addInfoMessage(tr("In chat: %1").arg(list), now, now.toUTC(), false);
        return;
    }
    // Nobody named: there is nobody to announce.
    if (names.isEmpty())
        return;
    addPersonLine(tr("%1 joined chat. %2"), names.first());
}

void ChatInfoModel::onChatParticipantRemoved(const QString& name,
    Zelcor::Data::CommsSessionParticipant::ChatAffiliation affiliation,
    Zelcor::Data::CommsSessionParticipant::ParticipantLeaveReason reason)
{
    using Participant = Zelcor::Data::CommsSessionParticipant;
    // The order matters: an outcast counts as declined whatever the reason, and the leave reason
    // is looked at only for room guests. A guest who did not leave by themselves was dismissed;
    // everyone else simply left the chat.
    if (affiliation == Participant::Outcast)
        addPersonLine(tr("%1 requested to join your room, and was declined. %2"), name);
    else if (affiliation == Participant::RoomGuest && reason == Participant::LeftByThemselves)
        addPersonLine(tr("%1 left the room. %2"), name);
    else if (affiliation == Participant::RoomGuest)
        addPersonLine(tr("%1 was dismissed. %2"), name);
    else
        addPersonLine(tr("%1 left chat. %2"), name);
}

void ChatInfoModel::onGuestParticipantPending(const QString& name)
{
    addPersonLine(tr("%1 is requesting to join your room. %2"), name);
}

void ChatInfoModel::onGuestParticipantAccepted(const QString& name)
{
    addPersonLine(tr("%1 joined your room. %2"), name);
}

void ChatInfoModel::onRoomClosed()
{
    // sender() is set only while a signal is being delivered, so a direct call adds no line. The
    // message is for the owner of a share that ended without the owner stopping it.
    auto* webcollab = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(sender());
    if (webcollab && webcollab->isOwner() && !webcollab->isStoppedByOwner())
        addLineNow(tr("Your share was stopped."));
}

void ChatInfoModel::onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid)
{
    if (oldSharerJid == newSharerJid)
        return;
    // A handover from one sharer to another gives two lines, the stop before the start. If nobody
    // shared before, the old name is empty and only the start is written.
    const QString oldName = getDesktopShareDisplayName(oldSharerJid);
    if (!oldName.isEmpty())
        addPersonLine(tr("%1 stopped sharing. %2"), oldName);
    const QString newName = getDesktopShareDisplayName(newSharerJid);
    if (!newName.isEmpty())
        addPersonLine(tr("%1 started sharing. %2"), newName);
}

void ChatInfoModel::onExternalShareStarted(const QString& inviter, const QString& joinUrl)
{
    if (inviter.isEmpty() || joinUrl.isEmpty())
        return;
    // The three values are filled in by a single arg() call, so percent sequences in the address
    // or the name are not taken for placeholders.
    addLineNow(tr("%1 started sharing. %2 %3")
                   .arg(toBoldHtml(getDesktopShareDisplayName(inviter)), timeNow(), joinLink(joinUrl)));
}

void ChatInfoModel::onShowAddUsersInfo()
{
    addLineNow(tr("Drag and drop contacts from the contact list to add them as participants to this chat."));
}

void ChatInfoModel::addPersonLine(const QString& format, const QString& name)
{
    // The format needs %1 for the name and %2 for the time. The name is escaped here, so callers
    // pass it raw; escaping it beforehand would show "&amp;amp;" style leftovers to the user.
    addLineNow(format.arg(toBoldHtml(name), timeNow()));
}

void ChatInfoModel::addLineNow(const QString& text)
{
    addInfoMessage(text, QDateTime::currentDateTime(), QDateTime::currentDateTimeUtc(), false);
}

} // namespace Chat
} // namespace Models
