// What the user shares of the own meeting room: the invitation in its formatted and plain forms
// as the configuration shapes it, the room link, the guest link, the e-mail and the tooltip text;
// names and links from outside cannot add markup or mail headers; requests made before the room's
// answer act once.

#include "session_fixture.h"
#include "settle.h"

#include "Utils/my_room_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace Ids = Zelcor::Configuration::Ids;
namespace Properties = Zelcor::Contacts::Properties;

// Takes the URLs the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestMyRoomHelper : public QObject
{
    Q_OBJECT

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::ContactPtr own() const { return session()->contactsManager()->getContact(0); }
    void configure(int id, const QVariant& value) { session()->getConfig()->setValue(id, value); }
    // Values by configuration id (the map's keys are the ids as text).
    void configure(const QVariantMap& values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            configure(it.key().toInt(), it.value());
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->mimeData()->text(); }
    static QString clipboardHtml() { return QGuiApplication::clipboard()->mimeData()->html(); }

    // The guest link the room answers with (the room keeps one until it is reset).
    QString guestLink() const
    {
        Zelcor::MyRoom::Controller* room = session()->myroomController();
        if (room->guestLink().isEmpty()) {
            room->retrieveInvitation();
            // The caller judges by what it finds.
            static_cast<void>(QTest::qWaitFor([room] { return !room->guestLink().isEmpty(); }, 5000));
        }
        return room->guestLink();
    }

    // Copies the invitation as the room answers it; false when nothing was copied.
    bool copyInvitation(Utils::MyRoomHelper& helper)
    {
        QSignalSpy copied(&helper, &Utils::MyRoomHelper::guestInvitationCopied);
        helper.copyInvitation();
        return copied.wait(5000);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QVERIFY(m_Fixture.start());
        QVERIFY(session()->myroomController());
    }

    // A known room on the own contact and the configuration of the built-in data.
    void init()
    {
        const Zelcor::Contacts::ContactPtr contact = own();
        contact->setDisplayName(QStringLiteral("Dana Demo"));
        contact->setFirstName(QStringLiteral("Dana"));
        contact->setLastName(QStringLiteral("Demo"));
        contact->setProperty(Properties::ConfNumber, QStringLiteral("+15550600"));
        contact->setProperty(Properties::ConfId, QStringLiteral("4711"));
        contact->setProperty(Properties::RoomId, QStringLiteral("4711"));
        contact->setProperty(Properties::RoomPin, QStringLiteral("1357"));
        contact->setProperty(Properties::MyRoomChat, QStringLiteral("my-room@conference.velmora.test"));
        configure(Ids::InvitationListsUsers, true);
        configure(Ids::AudioCallsEnabled, true);
        configure(Ids::ChatEnabled, true);
        configure(Ids::RoomChatProtocol, QStringLiteral("xmpp"));
        configure(Ids::RoomsUseVindel, false);
    }

    // The plain form section by section, as the configuration and the room shape it.
    void plainInvitation_data()
    {
        QTest::addColumn<QVariantMap>("configuration");
        QTest::addColumn<bool>("withDialIn");
        QTest::addColumn<QString>("expected");
        const QString users = "You have been invited to join Dana Demo's room for a meeting.\r\nVelmora Users:\r\n"
                              "Join Dana Demo's room in Velmora.";
        const QString guests = "Guest Participants:\r\n<guest>";
        const QString audio = "Audio Only: +15550600 ID 4711";
        QTest::newRow("every section") << QVariantMap() << true << users + "\r\n\r\n" + guests + "\r\n\r\n" + audio;
        QTest::newRow("no users listed (89 off)")
            << QVariantMap { { "89", false } } << true
            << "You have been invited to join Dana Demo's room for a meeting.\r\n\r\n" + guests + "\r\n\r\n" + audio;
        // Without calls (111) and chat (143) the room has no address to join: guests come first.
        QTest::newRow("no room address") << QVariantMap { { "111", false }, { "143", false } } << true
                                         << guests + "\r\n\r\n" + audio;
        QTest::newRow("no room address, no dial-in")
            << QVariantMap { { "111", false }, { "143", false } } << false << guests;
    }

    void plainInvitation()
    {
        QFETCH(QVariantMap, configuration);
        QFETCH(bool, withDialIn);
        QFETCH(QString, expected);
        configure(configuration);
        if (!withDialIn)
            own()->setProperty(Properties::ConfNumber, QString());
        Utils::MyRoomHelper helper(session());
        QVERIFY(copyInvitation(helper));
        QCOMPARE(clipboardText(), expected.replace(QLatin1String("<guest>"), guestLink()));
    }

    // The room link is "kelo:" and the Base64 of the call, chat and jid parameters present.
    void roomLink_data()
    {
        QTest::addColumn<QVariantMap>("configuration");
        QTest::addColumn<QString>("roomId");
        QTest::addColumn<QString>("parameters");
        const QString chat = ";chat=\"my-room@conference.velmora.test\";jid=\"demo.user@velmora.test\"";
        QTest::newRow("call with room id and pin") << QVariantMap() << "4711"
                                                   << "call=\"+15550600;4711#1357#\"" + chat;
        QTest::newRow("pin without room id") << QVariantMap() << ""
                                             << "call=\"+15550600;1357#\"" + chat;
        QTest::newRow("no calls") << QVariantMap { { "111", false } } << "4711" << chat.mid(1);
        // "im" inside a longer word still names a chat protocol.
        QTest::newRow("im inside a word") << QVariantMap { { "145", "chimera" } } << "4711"
                                          << "call=\"+15550600;4711#1357#\"" + chat;
        QTest::newRow("no chat protocol")
            << QVariantMap { { "145", "sip" } } << "4711" << QStringLiteral("call=\"+15550600;4711#1357#\"");
    }

    void roomLink()
    {
        QFETCH(QVariantMap, configuration);
        QFETCH(QString, roomId);
        QFETCH(QString, parameters);
        configure(configuration);
        own()->setProperty(Properties::RoomId, roomId);
        Utils::MyRoomHelper helper(session());
        QVERIFY(copyInvitation(helper));
        const QRegularExpressionMatch link
            = QRegularExpression(QStringLiteral("<a href=\"kelo:([A-Za-z0-9+/=]+)\">")).match(clipboardHtml());
        QVERIFY2(link.hasMatch(), qPrintable(clipboardHtml()));
        QCOMPARE(QString::fromLatin1(QByteArray::fromBase64(link.captured(1).toLatin1())), parameters);
    }

    // The formatted form: bold headings, links, separators "<br/>", the audio text escaped.
    void htmlInvitation()
    {
        own()->setProperty(Properties::ConfId, QStringLiteral("47 & 11"));
        Utils::MyRoomHelper helper(session());
        QVERIFY(copyInvitation(helper));
        const QString html = clipboardHtml();
        const QString guest = guestLink();
        QVERIFY2(
            html.startsWith("<b>You have been invited to join Dana Demo's room for a meeting.<br/>Velmora Users:</b>"
                            "<br/><a href=\"kelo:"),
            qPrintable(html));
        QVERIFY2(
            html.contains("\">Join Dana Demo's room in Velmora.</a><br/><br/><b>Guest Participants:</b><br/><a href=\""
                + guest + "\">" + guest
                + "</a><br/><br/>Audio&nbsp;Only:&nbsp;+15550600&nbsp;ID&nbsp;47&nbsp;&amp;&nbsp;11"),
            qPrintable(html));
        QCOMPARE(clipboardText().section("\r\n\r\n", -1), QStringLiteral("Audio Only: +15550600 ID 47 & 11"));
    }

    // Markup and line breaks in names and links stay text in the formatted form.
    void markupInFieldsIsEscaped()
    {
        own()->setDisplayName(QStringLiteral("<img src=x onerror=y>Eve & \"Co\"\r\nSecond"));
        Utils::MyRoomHelper helper(session());
        helper.guestInvitationReadyToBeCopied(
            QString(), QStringLiteral("https://guest.test/j?a=1&b=\"><script>x</script>"));
        const QString html = clipboardHtml();
        QVERIFY2(!html.contains("<img") && !html.contains("<script") && !html.contains("\"><"), qPrintable(html));
        QVERIFY(html.contains("&lt;img src=x onerror=y&gt;Eve &amp; &quot;Co&quot;<br />Second"));
        QVERIFY(html.contains("<a href=\"https://guest.test/j?a=1&amp;b=&quot;&gt;&lt;script&gt;x&lt;/script&gt;\">"));
        // The plain form is what the user typed.
        QVERIFY(clipboardText().contains("<img src=x onerror=y>Eve & \"Co\"\r\nSecond's room"));
    }

    // The e-mail goes to the desktop's mail handler with body and subject percent-encoded; a line
    // break in a name cannot start another header.
    void emailThroughTheDesktop()
    {
        own()->setFirstName(QStringLiteral("Dana\r\nBcc: x@evil.test"));
        own()->setDisplayName(QStringLiteral("Dana & Co #1?"));
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        Utils::MyRoomHelper helper(session());
        helper.emailGuestLink();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.urls.size(), 1, 5000);
        helper.sendInvitation();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.urls.size(), 2, 5000);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

        const QString guest = guestLink();
        for (const QUrl& url : qAsConst(recorder.urls)) {
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            QVERIFY(url.path().isEmpty());
            const QString encoded = url.toString(QUrl::FullyEncoded);
            QVERIFY2(!encoded.contains("\r") && !encoded.contains("\n") && !encoded.contains(" "), qPrintable(encoded));
            const QUrlQuery query(url);
            QCOMPARE(query.queryItems().size(), 2);
            const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
            QVERIFY2(body.contains("join Dana & Co #1?'s room")
                    && body.endsWith(guest + "\r\n\r\nAudio Only: +15550600 ID 4711"),
                qPrintable(body));
        }
        const QUrlQuery first(recorder.urls.first());
        QCOMPARE(first.queryItemValue("subject", QUrl::FullyDecoded),
            QStringLiteral("Dana Bcc: x@evil.test Demo would like you to join a meeting"));
        QCOMPARE(QUrlQuery(recorder.urls.last()).queryItemValue("subject", QUrl::FullyDecoded),
            QStringLiteral("Velmora: Join My Room"));
    }

    // Two requests before the answer put the invitation on the clipboard once.
    void requestsBeforeTheAnswerActOnce()
    {
        Utils::MyRoomHelper helper(session());
        QSignalSpy copied(&helper, &Utils::MyRoomHelper::guestInvitationCopied);
        QSignalSpy linkCopied(&helper, &Utils::MyRoomHelper::guestLinkCopied);
        QSignalSpy clipboard(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        helper.copyInvitation();
        helper.copyInvitation();
        helper.copyGuestLink();
        QTRY_COMPARE_WITH_TIMEOUT(linkCopied.size(), 1, 5000);
        QTRY_COMPARE(copied.size(), 1);
        QVERIFY(TestSupport::settle());
        QCOMPARE(copied.size(), 1);
        // The invitation and then the guest link: two writes for three requests.
        QCOMPARE(clipboard.size(), 2);
        QCOMPARE(clipboardText(), guestLink());
        QCOMPARE(clipboardHtml(), "<a href=\"" + guestLink() + "\">" + guestLink() + "</a>");

        // The answer's connections are gone: a later answer changes nothing.
        emit session()->myroomController()->invitationGenerated(QString(), QStringLiteral("https://late.test"));
        QCOMPARE(copied.size(), 1);
    }

    // The invitation asked for its guest link reaches the session manager; without a room
    // controller an empty one does, and copying puts the invitation on at once.
    void withoutRoomController()
    {
        QSignalSpy received(session(), &Zelcor::Sessions::SessionManagerBase::guestJoinLinkReceived);
        Utils::MyRoomHelper helper(session());
        helper.getInvitation();
        QVERIFY(received.wait(5000));
        QCOMPARE(received.last().first().toString(), guestLink());

        Zelcor::Sessions::SessionManagerBase empty;
        QSignalSpy emptyReceived(&empty, &Zelcor::Sessions::SessionManagerBase::guestJoinLinkReceived);
        Utils::MyRoomHelper bare(&empty);
        bare.getInvitation();
        QCOMPARE(emptyReceived.size(), 1);
        QVERIFY(emptyReceived.first().first().toString().isEmpty());
        QSignalSpy copied(&bare, &Utils::MyRoomHelper::guestInvitationCopied);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        bare.copyInvitation();
        QCOMPARE(clipboardText(), QString());
        QCOMPARE(copied.size(), 0);
        bare.copyGuestLink();
        QCOMPARE(clipboardText(), QString());
    }

    // Attendees are copied only from a running my-room session.
    void attendeesNeedAMyRoomSession()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        Utils::MyRoomHelper helper(session());
        helper.copyAttendeeNamesToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    void tooltip_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("emptyWithoutRoom");
        QTest::addColumn<bool>("omitModeratorPin");
        QTest::addColumn<QString>("expected");
        const QString room = "My Room\n+15550600\nConference ID: 4711\nSecurity PIN: 1357\n";
        QTest::newRow("full") << "+15550600" << false << false << room + "Moderator PIN: 2468";
        QTest::newRow("moderator PIN left out") << "+15550600" << true << true << room;
        QTest::newRow("no room") << "" << false << false << "My Room\n";
        QTest::newRow("no room, empty") << "" << true << false << "";
    }

    void tooltip()
    {
        QFETCH(QString, address);
        QFETCH(bool, emptyWithoutRoom);
        QFETCH(bool, omitModeratorPin);
        QFETCH(QString, expected);
        own()->setProperty(Properties::ConfNumber, address);
        own()->setProperty(Properties::SecurityPin, QStringLiteral("1357"));
        own()->setProperty(Properties::ModeratorPin, QStringLiteral("2468"));
        QCOMPARE(Utils::MyRoomHelper::getMyRoomDetailsText(own(), emptyWithoutRoom, omitModeratorPin), expected);
    }
};

QTEST_MAIN(TestMyRoomHelper)
#include "tst_my_room_helper.moc"
