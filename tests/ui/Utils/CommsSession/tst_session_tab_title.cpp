// A session tab's title and icon as the session's party and call change, and the session's contact
// card: its mode opens the info pane and may title the tab, closing it may end the session. The
// title also works for any tab, without the session's UI data.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/session_title.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "plain_tab.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::Utils::ContactCardModes;

namespace {

// A one-to-one session with a named party and, when asked, a call of that type.
struct OneToOne
{
    explicit OneToOne(int callType = -1, bool incoming = false)
    {
        contact.setId(7);
        contact.setDisplayName(QStringLiteral("Alice Martin"));
        session.setContact(&contact);
        if (callType >= 0) {
            call = std::make_unique<CallBasePtr>(
                nullptr, 1, incoming, callType, QStringLiteral("sip:amartin@example.org"), QString());
            session.setCall(call.get());
        }
        uiData = std::make_unique<CommunicationSessionUiData>(&session);
    }

    IContact contact;
    CommunicationSession session;
    std::unique_ptr<CallBasePtr> call;
    std::unique_ptr<CommunicationSessionUiData> uiData;
};

} // namespace

class TestSessionTabTitle : public QObject
{
    Q_OBJECT

private slots:
    void titleFollowsTheContactsName()
    {
        OneToOne oneToOne;
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Alice Martin"));
        QSignalSpy titled(oneToOne.uiData.get(), &Utils::TabData::titleChanged);
        oneToOne.contact.setDisplayName(QStringLiteral("Alice Durand"));
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Alice Durand"));
        QCOMPARE(titled.count(), 1);

        // A new party is followed, and so is its renaming.
        IContact bruno;
        bruno.setDisplayName(QStringLiteral("Bruno Keller"));
        oneToOne.session.setContact(&bruno);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Bruno Keller"));
        bruno.setDisplayName(QStringLiteral("Bruno K."));
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Bruno K."));
    }

    // The title names any tab: by the address until a party comes, then by the party's name.
    void titlesAPlainTab()
    {
        IContact alice;
        CommunicationSession session;
        session.setUri(QStringLiteral("sip:amartin@example.org"));
        PlainTab tab;
        auto* title = new Utils::SessionTitle(&tab, &session, nullptr);
        QVERIFY(!title->followContact());
        QCOMPARE(tab.getTitle(), QStringLiteral("sip:amartin@example.org"));

        alice.setDisplayName(QStringLiteral("Alice Martin"));
        session.setContact(&alice);
        QCOMPARE(title->followContact(), &alice);
        QCOMPARE(tab.getTitle(), QStringLiteral("Alice Martin"));
        // Followed once, however often the party is reported.
        QCOMPARE(title->followContact(), &alice);
        QSignalSpy titled(&tab, &Utils::TabData::titleChanged);
        alice.setDisplayName(QStringLiteral("Alice Durand"));
        QCOMPARE(tab.getTitle(), QStringLiteral("Alice Durand"));
        QCOMPARE(titled.count(), 1);
    }

    // A dialled or picked-up number has no name: the tab shows the number.
    void aPartyWithoutANameShowsItsNumber()
    {
        OneToOne oneToOne(CallBasePtr::Audio);
        oneToOne.contact.setDisplayName(QString());
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("sip:amartin@example.org"));

        // The party's own number comes before the call's address.
        IContact line;
        line.setProperty(Zelcor::Contacts::Properties::WorkPhone, QStringLiteral("*982015"));
        oneToOne.session.setContact(&line);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("*982015"));
        oneToOne.session.setContact(nullptr);

        // A party the contacts do not know at all: the call's address.
        CommunicationSession unknown;
        CallBasePtr call(nullptr, 2, false, CallBasePtr::Audio, QStringLiteral("*982016"), QString());
        unknown.setCall(&call);
        CommunicationSessionUiData uiData(&unknown);
        QCOMPARE(uiData.getTitle(), QStringLiteral("*982016"));
        unknown.setCall(static_cast<CallBasePtr*>(nullptr));
    }

    // A party outside the contacts that the server names (a directory person called by number)
    // is titled by that name, not by the number dialled.
    void aPartyTheServerNamesShowsItsName()
    {
        CommunicationSession session;
        CallBasePtr call(
            nullptr, 3, false, CallBasePtr::Audio, QStringLiteral("+155501008"), QStringLiteral("Greta Lind"));
        session.setCall(&call);
        CommunicationSessionUiData uiData(&session);
        QCOMPARE(uiData.getTitle(), QStringLiteral("Greta Lind"));
        session.setCall(static_cast<CallBasePtr*>(nullptr));
    }

    void roomTitledSessionTakesNoContactName()
    {
        OneToOne oneToOne;
        oneToOne.session.setRoomActive(true);
        oneToOne.uiData->setTitle(QStringLiteral("Launch room"));
        oneToOne.contact.setDisplayName(QStringLiteral("Alice Durand"));
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Launch room"));
    }

    void transferTitleWhileAFirstCallWaits()
    {
        OneToOne oneToOne(CallBasePtr::Audio);
        oneToOne.session.setHasAssociatedFirstCall(true);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Transfer Call: Alice Martin"));
        oneToOne.session.setHasAssociatedFirstCall(false);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("Alice Martin"));
    }

    // An incoming executive call is named by the caller's address: its display name, else its
    // user name.
    void incomingExecutiveCallNamedByItsCaller()
    {
        OneToOne oneToOne;
        CallBasePtr call(nullptr, 1, true, CallBasePtr::Audio, QStringLiteral("sip:cdubois@example.org"), QString());
        call.setDiversion(QStringLiteral("sip:boss@example.org"), true);
        oneToOne.session.setCall(&call);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("cdubois"));
        oneToOne.session.setCall(static_cast<CallBasePtr*>(nullptr));
    }

    void iconFollowsTheCallType_data()
    {
        QTest::addColumn<int>("callType");
        QTest::addColumn<QString>("icon");
        QTest::newRow("no call") << -1 << "";
        QTest::newRow("audio") << int(CallBasePtr::Audio) << "windows/MainWindow/Tabs/audio_call.png";
        QTest::newRow("through the phone") << int(CallBasePtr::Qvi) << "windows/MainWindow/Tabs/audio_call.png";
        QTest::newRow("video") << int(CallBasePtr::Video) << "windows/MainWindow/Tabs/video.png";
        QTest::newRow("video conference") << int(CallBasePtr::VideoConference) << "windows/MainWindow/Tabs/video.png";
    }

    void iconFollowsTheCallType()
    {
        QFETCH(int, callType);
        QFETCH(QString, icon);
        OneToOne oneToOne(callType);
        const QString path = oneToOne.uiData->getIconPath();
        if (icon.isEmpty())
            QVERIFY(path.isEmpty());
        else
            QVERIFY2(path.startsWith(QStringLiteral("image://branded_imgs/")) && path.endsWith(icon), qPrintable(path));
    }

    // Losing the call closes the dial pad and makes the tab read its icon again.
    void losingTheCall()
    {
        OneToOne oneToOne(CallBasePtr::Video);
        oneToOne.uiData->setDialpadVisible(true);
        QSignalSpy icon(oneToOne.uiData.get(), &Utils::TabData::iconPathChanged);
        oneToOne.session.setCall(static_cast<CallBasePtr*>(nullptr));
        QVERIFY(!oneToOne.uiData->dialpadVisible());
        QVERIFY(icon.count() >= 1);
        QVERIFY(oneToOne.uiData->getIconPath().isEmpty());
    }

    void contactCardModeOpensTheInfoPane()
    {
        OneToOne oneToOne;
        oneToOne.session.setShareActive(true);
        QSignalSpy raised(oneToOne.uiData.get(), qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
        emit oneToOne.session.contactCardModeChanged(ContactCardModes::AddMode);
        QCOMPARE(oneToOne.uiData->getContactCardMode(), int(ContactCardModes::AddMode));
        QVERIFY(oneToOne.uiData->infoPaneVisible());
        QCOMPARE(raised.count(), 1);
        QCOMPARE(oneToOne.uiData->getTitle(), QStringLiteral("New Contact"));
        QCOMPARE(oneToOne.uiData->contactCardName(), QStringLiteral("Alice Martin"));

        // Viewing keeps the name; without anything going on the card is the whole tab.
        OneToOne quiet;
        emit quiet.session.contactCardModeChanged(ContactCardModes::ViewMode);
        QVERIFY(!quiet.uiData->infoPaneVisible());
        QCOMPARE(quiet.uiData->getTitle(), QStringLiteral("Alice Martin"));
    }

    // With a share going on, closing the card only closes the info pane (the session without
    // anything going on closes: see the call menu's tests, which have a server to ask).
    void closingTheCardKeepsABusySession()
    {
        OneToOne busy;
        busy.session.setShareActive(true);
        busy.uiData->setContactCardMode(ContactCardModes::ViewMode);
        QVERIFY(busy.uiData->infoPaneVisible());
        QSignalSpy busyClosed(&busy.session, &CommunicationSession::closed);
        emit busy.uiData->getContactCardData()->close();
        QVERIFY(!busy.uiData->infoPaneVisible());
        QCOMPARE(busyClosed.count(), 0);
        QVERIFY(busy.session.webCollabActive());
    }
};

QTEST_MAIN(TestSessionTabTitle)
#include "tst_session_tab_title.moc"
