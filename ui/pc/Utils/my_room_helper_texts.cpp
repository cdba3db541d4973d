// The invitation, the room link and the tooltip text of the own meeting room.

#include "Utils/my_room_helper.h"

#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace Utils {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// One break separates lines inside a section, two leave a blank line between sections. The plain
// form uses "\r\n" pairs.
QString makeSeparator(bool html, bool twoLines)
{
    if (html)
        return twoLines ? QStringLiteral("<br/><br/>") : QStringLiteral("<br/>");
    return twoLines ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
}

// A text of the server or of the user in the HTML form: markup characters become entities and a
// line break a "<br />", so a name cannot add markup to what the user pastes into a mail.
QString escapeText(const QString& text)
{
    // Entities come first: escaping after the breaks were inserted would turn "<br />" itself into
    // visible text. "A&B\nC" becomes "A&amp;B<br />C".
    QString escaped = text.toHtmlEscaped();
    // The pair goes before the lone "\n"; the other way round, each "\r\n" would leave a stray
    // "\r" before the tag.
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br />"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return escaped;
}

// The audio section keeps its layout: blanks are fixed, line breaks stay breaks.
QString escapeForHtml(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    // Blanks are replaced before the breaks because "<br />" contains a blank, which would
    // otherwise become "<br&nbsp;/>" and no longer be a tag.
    escaped.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br />"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return escaped;
}

// `text` is already HTML in the HTML form; an empty text shows the address.
QString makeHtmlLink(const QString& url, bool html, const QString& text)
{
    // The plain form has no place for a caption, so `text` is ignored and the bare address
    // returned.
    if (!html)
        return url;
    const QString shown = text.isEmpty() ? escapeText(url) : text;
    // toHtmlEscaped() also turns a double quote into an entity, so the address cannot end the href
    // attribute early.
    return QStringLiteral("<a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">") + shown + QStringLiteral("</a>");
}

// "kelo:" + Base64 of call="...";chat="...";jid="..." (empty values left out).
QString makeRoomLink(const QString& callAddress, const QString& chatAddress, const QString& jid)
{
    // With call address A, no chat address and jid J the list joins to call="A";jid="J", which is
    // then encoded as a whole. Leaving out empty values also avoids stray semicolons.
    QStringList parameters;
    const auto add = [&parameters](const char* name, const QString& value) {
        if (!value.isEmpty())
            parameters << QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
    };
    add("call", callAddress);
    add("chat", chatAddress);
    add("jid", jid);
    return QStringLiteral("kelo:") + QString::fromLatin1(parameters.join(QLatin1Char(';')).toLatin1().toBase64());
}

} // namespace

// A missing session or configuration gives an invalid QVariant, which reads as false or as an
// empty string, so callers see the feature as switched off.
QVariant MyRoomHelper::configValue(int id) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->getConfig() : nullptr;
    return config ? config->value(id) : QVariant();
}

// Appends the room's id and PIN to the call address, each closed by "#", with one ";" before the
// first of them. For address R, id 12 and PIN 34 the result is "R;12#34#"; with the id alone
// "R;12#", with the PIN alone "R;34#".
QString MyRoomHelper::roomCallAddress(const Zelcor::Contacts::IContact* contact) const
{
    if (!configValue(Ids::AudioCallsEnabled).toBool())
        return QString();
    // This core hands no URI parser to the program: the address is taken as the room gives it.
    QString address = contact->myRoomCallAddress(configValue(Ids::RoomsUseVindel).toBool());
    // Returned before id and PIN are added: with those alone the text would not be empty, and
    // usersSection() would take it for a usable call address.
    if (address.isEmpty())
        return address;
    const QString roomId = contact->getProperty(Zelcor::Contacts::Properties::RoomId).toString();
    const QString roomPin = contact->getProperty(Zelcor::Contacts::Properties::RoomPin).toString();
    if (!roomId.isEmpty())
        address += QLatin1Char(';') + roomId + QLatin1Char('#');
    if (!roomPin.isEmpty())
        address += (roomId.isEmpty() ? QStringLiteral(";") : QString()) + roomPin + QLatin1Char('#');
    return address;
}

bool MyRoomHelper::roomHasChatAddress() const
{
    // The pattern is not anchored, so a protocol value that contains either word anywhere counts.
    // The match is case-sensitive.
    static const QRegularExpression chatProtocol(QStringLiteral("im|xmpp"));
    return configValue(Ids::ChatEnabled).toBool()
        && configValue(Ids::RoomChatProtocol).toString().contains(chatProtocol);
}

QString MyRoomHelper::usersSection(const Zelcor::Contacts::IContact* contact, bool html) const
{
    const QString callAddress = roomCallAddress(contact);
    const bool withChat = roomHasChatAddress();
    const QString chatAddress
        = withChat ? contact->getProperty(Zelcor::Contacts::Properties::MyRoomChat).toString() : QString();
    const QString jid = withChat ? contact->jid() : QString();
    // The section needs at least one way into the room. Chat address and jid both depend on
    // roomHasChatAddress(), so with chat off the call address alone decides.
    if (callAddress.isEmpty() && chatAddress.isEmpty() && jid.isEmpty())
        return QString();

    // Sentences are escaped after the names were inserted, so a display name is covered together
    // with the translated text around it.
    const auto text = [html](const QString& plain) { return html ? escapeText(plain) : plain; };
    const QString name = contact->displayName();
    const QString app = QCoreApplication::applicationName();
    const bool listsUsers = configValue(Ids::InvitationListsUsers).toBool();
    // In the HTML form one bold span covers the invitation sentence and, when users are listed,
    // the "Users:" line below it.
    QString section = html ? QStringLiteral("<b>") : QString();
    section += text(tr("You have been invited to join %1's room for a meeting.").arg(name));
    if (listsUsers)
        section += makeSeparator(html, false) + text(app + QLatin1Char(' ') + tr("Users:"));
    if (html)
        section += QStringLiteral("</b>");
    if (listsUsers) {
        // The plain form has the sentence alone: a mail program would show the link as its address.
        const QString join = text(tr("Join %1's room in %2.").arg(name, app));
        // `join` has already been through text(), as makeHtmlLink() expects of its caption;
        // escaping it a second time would show the entities to the reader.
        section += makeSeparator(html, false)
            + (html ? makeHtmlLink(makeRoomLink(callAddress, chatAddress, jid), html, join) : join);
    }
    return section;
}

// Joins up to three sections in fixed order: users, guests, audio. Each is left out when it has no
// content, so the result can be empty even with a contact. Without a contact it is empty even if a
// guest URL is given.
QString MyRoomHelper::buildInvitation(
    const Zelcor::Contacts::IContact* contact, bool html, const QString& guestUrl) const
{
    if (!contact)
        return QString();
    QString invitation;
    // Puts a blank line before the second and later sections only, so the text neither starts nor
    // ends with a separator, whichever sections are present.
    const auto append = [&invitation, html](const QString& section) {
        if (!invitation.isEmpty())
            invitation += makeSeparator(html, true);
        invitation += section;
    };
    const QString users = usersSection(contact, html);
    if (!users.isEmpty())
        append(users);
    if (!guestUrl.isEmpty()) {
        QString guests = html ? QStringLiteral("<b>") : QString();
        guests += tr("Guest Participants:");
        if (html)
            guests += QStringLiteral("</b>");
        // The empty caption makes the link show its own address, so it stays readable where links
        // cannot be clicked.
        guests += makeSeparator(html, false) + makeHtmlLink(guestUrl, html, QString());
        append(guests);
    }
    QString audio;
    // `audio` is filled by the call and used only if that returns true. In the HTML form the
    // prefix is escaped along with it, as "Audio&nbsp;Only:&nbsp;".
    if (m_Session && m_Session->getMyRoomAudioInfo(contact, audio)) {
        const QString section = tr("Audio Only: ") + audio;
        append(html ? escapeForHtml(section) : section);
    }
    return invitation;
}

// Builds the tooltip line by line and skips empty values: address R and conference id 7, with no
// PINs, give "My Room\nR\nConference ID: 7\n". A null contact gives an empty text.
QString MyRoomHelper::getMyRoomDetailsText(
    const Zelcor::Contacts::ContactPtr& contact, bool emptyWithoutRoom, bool omitModeratorPin)
{
    if (!contact)
        return QString();
    const QString address = contact->myRoomAddress();
    // Without an address the remaining details are not looked at; the flag chooses between no
    // tooltip and the heading alone.
    if (address.isEmpty())
        return emptyWithoutRoom ? QString() : tr("My Room\n");
    QString text = tr("My Room\n") + tr("%1\n").arg(address);
    if (!contact->conferenceId().isEmpty())
        text += tr("Conference ID: %1\n").arg(contact->conferenceId());
    if (!contact->securityPin().isEmpty())
        text += tr("Security PIN: %1\n").arg(contact->securityPin());
    // This line closes the text and so has no trailing line break, unlike the ones before it.
    if (!contact->moderatorPin().isEmpty() && !omitModeratorPin)
        text += tr("Moderator PIN: %1").arg(contact->moderatorPin());
    return text;
}

} // namespace Utils
