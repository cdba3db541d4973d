// The QML helper: presence and busy-lamp icons, durations and dates, search-hit highlighting,
// resource checks, labels of groups and numbers, history icons and small conversions.

#include "Providers/branded_image_provider.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/timeline_entry.h"

#include <QtTest>

#include <QQmlEngine>

#include <memory>

using QML::QmlHelper;

class TestQmlHelper : public QObject
{
    Q_OBJECT
private:
    // One helper serves all tests. As a member it is destroyed before the QObject base deletes its
    // children, so it goes before the engine helper and the style.
    std::unique_ptr<QmlHelper> m_Helper;

private slots:
    void initTestCase()
    {
        // Parented to the test object, which owns it from here on; the same holds for the style
        // below.
        new Utils::SharedQmlEngineHelper(this);
        new QML::Style(true, this);
        // The pointer is used unchecked, so this has to follow the creation of the engine helper
        // above. The provider must be known to the engine before tests ask for branded pictures.
        Utils::SharedQmlEngineHelper::getSharedQmlEngine()->addImageProvider(
            Providers::BrandedImageProvider::providerId(), Providers::BrandedImageProvider::instance());
        // Built last, when the engine, the style and the image provider are all in place.
        m_Helper.reset(new QmlHelper);
    }

    void presenceIcons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("icon");
        // The same state has two pictures: 20 gives presence_busy for others and ownpresence_busy
        // for oneself.
        QTest::newRow("20 others") << 20 << false << "qrc:/presence/presence_busy.png";
        QTest::newRow("20 own") << 20 << true << "qrc:/presence/ownpresence_busy.png";
        QTest::newRow("21 others") << 21 << false << "qrc:/presence/presence_dnd.png";
        // Some states have a picture on one side alone: 0 has one just for oneself, while 1
        // further down has one just for others.
        QTest::newRow("0 others") << 0 << false << "";
        QTest::newRow("0 own") << 0 << true << "qrc:/presence/ownpresence_offline.png";
        QTest::newRow("1 own") << 1 << true << "";
        QTest::newRow("1 others") << 1 << false << "qrc:/presence/presence_pending.png";
        QTest::newRow("22 others") << 22 << false << "";
        QTest::newRow("8 others") << 8 << false << "qrc:/presence/presence_away.png";
        QTest::newRow("12 own") << 12 << true << "qrc:/presence/ownpresence_online.png";
        QTest::newRow("17 own") << 17 << true << "qrc:/presence/ownpresence_busyincall.png";
        // Here a state of others is shown with a picture from the "ownpresence" set, so the file
        // name cannot be derived from the self flag.
        QTest::newRow("29 others") << 29 << false << "qrc:/presence/ownpresence_busy.png";
        QTest::newRow("30 own") << 30 << true << "qrc:/presence/ownpresence_away.png";
        QTest::newRow("31 others") << 31 << false << "";
    }
    void presenceIcons()
    {
        QFETCH(int, state);
        QFETCH(bool, self);
        QFETCH(QString, icon);
        QCOMPARE(m_Helper->getPresenceIcon(state, self), icon);
        // Leaving out the second argument must mean "others", so those rows run through the short
        // call as well.
        if (!self)
            QCOMPARE(m_Helper->getPresenceIcon(state), icon);
        // A mapped path is worth nothing if the file is absent, so each expected picture must also
        // exist. Rows without an icon have nothing to look up.
        if (!icon.isEmpty())
            QVERIFY2(m_Helper->checkResource(icon), qPrintable(icon));
    }

    void busyLampIcons()
    {
        // 0 and 6 lie just outside the range 1 to 5 that has pictures; both give an empty path
        // instead of some default.
        QVERIFY(m_Helper->getBlfIcon(0).isEmpty());
        QCOMPARE(m_Helper->getBlfIcon(4), QStringLiteral("qrc:/windows/TeamTelephony/blf_ringing.png"));
        QCOMPARE(m_Helper->getBlfIcon(5), QStringLiteral("qrc:/windows/TeamTelephony/blf_incall.png"));
        QVERIFY(m_Helper->getBlfIcon(6).isEmpty());
        // For states 1 to 3 no path is spelled out above; the loop makes sure that their pictures
        // exist too.
        for (int state = 1; state <= 5; ++state)
            QVERIFY(m_Helper->checkResource(m_Helper->getBlfIcon(state)));
    }

    void durations()
    {
        // Hours appear when there are any: 0:05:07 gives "05:07", while 1:05:07 gives "01:05:07".
        // An invalid time gives an empty text and not "00:00".
        QCOMPARE(m_Helper->formatHistoryEntryDuration(QTime(0, 5, 7)), QStringLiteral("05:07"));
        QCOMPARE(m_Helper->formatHistoryEntryDuration(QTime(1, 5, 7)), QStringLiteral("01:05:07"));
        QVERIFY(m_Helper->formatHistoryEntryDuration(QTime()).isEmpty());
        // 307000 ms are 307 s, which is 5 x 60 + 7.
        QCOMPARE(m_Helper->formatDurationinMsecs(307000), QStringLiteral("05:07"));
        QCOMPARE(m_Helper->formatSize(1024), QStringLiteral("1.0 KB"));
    }

    void presenceExpiration()
    {
        // Taken once, so that all the dates below relate to the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime soon = now.addSecs(60);
        // In the last minute of a day the time one minute ahead falls on the next date: 23:59:30
        // becomes 00:00:30. The same-day form does not apply then, and the check is skipped.
        if (soon.date() == now.date())
            QCOMPARE(m_Helper->formatPresenceExpirationTime(soon), m_Helper->formatTime(soon));
        // Within the coming days the short weekday name is put before the time.
        const QDateTime tomorrow = now.addDays(1);
        QCOMPARE(m_Helper->formatPresenceExpirationTime(tomorrow),
            QLocale::system().dayName(tomorrow.date().dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ")
                + m_Helper->formatTime(tomorrow));
        // A date more than a week ahead and one in the past both fall back to the locale's narrow
        // date and time, since a weekday alone would not identify them.
        for (const QDateTime& far : { now.addDays(8), now.addDays(-1) })
            QCOMPARE(
                m_Helper->formatPresenceExpirationTime(far), QLocale::system().toString(far, QLocale::NarrowFormat));
        QVERIFY(m_Helper->formatPresenceExpirationTime(QDateTime()).isEmpty());
        QVERIFY(m_Helper->formatDateTime(QDateTime()).isEmpty());
        // Just the beginning is compared; the time after it depends on the format in use.
        QVERIFY(m_Helper->formatHistoryEntryTime(now).startsWith(QLatin1String("Today, ")));
    }

    // In the first case "ana" matches "Ana" and the first three letters of "Anastasia"; each hit
    // keeps its own capital and "stasia" stays outside the span. The width of 10000 is far more
    // than these texts need, so eliding does not interfere.
    void searchHits()
    {
        const QString span = QStringLiteral("<span style=\"color:red\">%1</span>");
        // Two hits in a short text, found without regard to case.
        QCOMPARE(m_Helper->modifyStyle(QStringLiteral("Ana and Anastasia"), QStringLiteral("ana"),
                     QStringLiteral("color:red"), QString(), 12, 10000),
            span.arg(QStringLiteral("Ana")) + QStringLiteral(" and ") + span.arg(QStringLiteral("Ana"))
                + QStringLiteral("stasia"));
        // Escaped before searching: a less-than sign finds its entity.
        QCOMPARE(m_Helper->modifyStyle(
                     QStringLiteral("a<b"), QStringLiteral("<"), QStringLiteral("x"), QString(), 12, 10000),
            QStringLiteral("a<span style=\"x\">&lt;</span>b"));
        // Nothing to find, or no search: the escaped text.
        QCOMPARE(m_Helper->modifyStyle(QStringLiteral("a&b"), QString(), QStringLiteral("x"), QString(), 12, 10000),
            QStringLiteral("a&amp;b"));
    }

    void searchHitBeyondTheElidedPart()
    {
        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz end");
        // Computed with the same font, size and width as the call under test, so the expected text
        // follows whatever font metrics the machine has.
        const QString elided = m_Helper->elideText(text, 60, QStringLiteral("Roboto"), 12).toHtmlEscaped();
        // Makes sure that the text was really cut; with the full text the hit would be visible and
        // the test would check another case.
        QVERIFY(elided.size() < text.size());
        const QString result
            = m_Helper->modifyStyle(text, QStringLiteral("end"), QStringLiteral("s"), QStringLiteral("Roboto"), 12, 60);
        // The word "end" lies in the part that was cut away, so the last character of the elided
        // text is marked in its place. The reader thus still sees that the text contains a hit.
        QCOMPARE(result,
            elided.left(elided.size() - 1) + QStringLiteral("<span style=\"s\">") + elided.right(1)
                + QStringLiteral("</span>"));
    }

    void whiteSpaceAndMarkup()
    {
        // Line breaks, tabs and "|" turn into spaces, and those at either end are dropped.
        QCOMPARE(m_Helper->stripWhiteSpaceChars(QStringLiteral("\nAnn\tLee|Work ")), QStringLiteral("Ann Lee Work"));
        QCOMPARE(m_Helper->toHtmlEscaped(QStringLiteral("<a href=\"x\">&</a>")),
            QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;"));
        QCOMPARE(m_Helper->toPlainText(QStringLiteral("<b>bold</b> text")), QStringLiteral("bold text"));
        QCOMPARE(
            m_Helper->formatXmlToTree(QStringLiteral("<a><b>1</b></a>")), QStringLiteral("<a>\n    <b>1</b>\n</a>\n"));
        // The element is not closed, so the text does not parse and the result is empty.
        QVERIFY(m_Helper->formatXmlToTree(QStringLiteral("<a>")).isEmpty());
    }

    void resources()
    {
        const QString prefix = Providers::BrandedImageProvider::instance()->pathPrefix();
        // The prefix comes from the provider and is not written out, so the test holds for
        // whatever prefix is in use.
        QVERIFY(m_Helper->checkResource(prefix + QStringLiteral("windows/MainWindow/chat_hover.png")));
        // No image provider named "avatars" was added in initTestCase().
        QVERIFY(!m_Helper->checkResource(QStringLiteral("image://avatars/default/small")));
        QVERIFY(!m_Helper->checkResource(QStringLiteral("qrc:/windows/Nowhere/missing.png")));
        // The check is about existence and not about pictures: a JSON resource passes.
        QVERIFY(m_Helper->checkResource(QStringLiteral("qrc:/png_color_groupings.json")));
        // A plain path on disk is accepted as well; this source file serves as one that surely
        // exists.
        QVERIFY(m_Helper->checkResource(QFINDTESTDATA("tst_qml_helper.cpp")));
    }

    void labels()
    {
        Zelcor::Contacts::IContact contact;
        contact.setNumberType(21);
        // The label ends in a colon and a space, ready to be put before the number.
        QCOMPARE(m_Helper->getCallNumberPrefix(QVariant::fromValue<QObject*>(&contact)), QStringLiteral("Mobile: "));
        contact.setNumberType(30);
        QVERIFY(m_Helper->getCallNumberPrefix(QVariant::fromValue<QObject*>(&contact)).isEmpty());
        // The argument is a QVariant, so QML may pass anything; one that holds no object gives an
        // empty label.
        QVERIFY(m_Helper->getCallNumberPrefix(QVariant(5)).isEmpty());

        // The id decides and not the name: this group is called "favs" but is shown as
        // "Favorites". For the id of the joined group getGroupName() returns the group's own name,
        // while the list header has the fixed text "Joined". A group such as 12 keeps its own
        // name.
        Zelcor::Contacts::IGroup favourites(16777204, QStringLiteral("favs"));
        Zelcor::Contacts::IGroup joined(16777206, QStringLiteral("joined"));
        Zelcor::Contacts::IGroup own(12, QStringLiteral("Team"));
        QCOMPARE(m_Helper->getGroupName(QVariant::fromValue<QObject*>(&favourites)), QStringLiteral("Favorites"));
        QCOMPARE(m_Helper->getGroupName(QVariant::fromValue<QObject*>(&joined)), QStringLiteral("joined"));
        QCOMPARE(
            m_Helper->getParticipantListHeaderName(QVariant::fromValue<QObject*>(&joined)), QStringLiteral("Joined"));
        QCOMPARE(m_Helper->getParticipantListHeaderName(QVariant::fromValue<QObject*>(&own)), QStringLiteral("Team"));
        // A contact is a QObject too, but no group, so it has no group name.
        QVERIFY(m_Helper->getGroupName(QVariant::fromValue<QObject*>(&contact)).isEmpty());

        // Begins with a space, so it can be appended directly to a label.
        QCOMPARE(m_Helper->getDecoratedMuteShortcutString(), QStringLiteral(" (Ctrl+Space)"));
        QCOMPARE(m_Helper->getNameToDisplay(QString()), QStringLiteral("Unavailable"));
        QCOMPARE(m_Helper->getHistoryEntrySubTypeString(1), QStringLiteral("Video"));
        QVERIFY(m_Helper->getHistoryEntrySubTypeString(9).isEmpty());
    }

    void historyPictures()
    {
        const QString prefix = Providers::BrandedImageProvider::instance()->pathPrefix();
        // The results show how the arguments rank. The third one alone gives the hunt group
        // picture. Missed (1, true, false) and outgoing (0, true, false) differ in the first
        // argument, so a true second argument means missed just when the first is 1.
        Zelcor::Models::TimelineEntryCall hunt(1, false, true);
        Zelcor::Models::TimelineEntryCall missed(1, true, false);
        Zelcor::Models::TimelineEntryCall incoming(1, false, false);
        Zelcor::Models::TimelineEntryCall outgoing(0, true, false);
        QCOMPARE(m_Helper->getTimelineStatusImageSource(&hunt),
            prefix + QStringLiteral("windows/MainWindow/History/history_hunt_group_normal.png"));
        QCOMPARE(m_Helper->getTimelineStatusImageSource(&missed),
            prefix + QStringLiteral("windows/MainWindow/History/history_missed_normal.png"));
        QCOMPARE(m_Helper->getTimelineStatusImageSource(&incoming),
            prefix + QStringLiteral("windows/MainWindow/History/history_incoming_normal.png"));
        QCOMPARE(m_Helper->getTimelineStatusImageSource(&outgoing),
            prefix + QStringLiteral("windows/MainWindow/History/history_outgoing_normal.png"));

        // The second argument picks the picture among voicemails: 1 gives the video one and 7 the
        // fax one.
        Zelcor::Models::TimelineEntry video(Zelcor::Models::TimelineEntry::Voicemail, 1);
        Zelcor::Models::TimelineEntry fax(Zelcor::Models::TimelineEntry::Voicemail, 7);
        Zelcor::Models::TimelineEntry chat(Zelcor::Models::TimelineEntry::Chat, 0);
        QCOMPARE(m_Helper->getVoicemailTypeIndicatorImage(&video),
            prefix + QStringLiteral("windows/MainWindow/History/vm_video.png"));
        QCOMPARE(m_Helper->getVoicemailTypeIndicatorImage(&fax),
            prefix + QStringLiteral("windows/MainWindow/History/vm_fax.png"));
        QVERIFY(m_Helper->getVoicemailTypeIndicatorImage(&chat).isEmpty());
        // This entry is not a call, so it has no call status to show.
        QVERIFY(m_Helper->getTimelineStatusImageSource(&video).isEmpty());
        // Every named picture is a branded one.
        for (QObject* entry : { static_cast<QObject*>(&hunt), static_cast<QObject*>(&missed),
                 static_cast<QObject*>(&incoming), static_cast<QObject*>(&outgoing) })
            QVERIFY(m_Helper->checkResource(m_Helper->getTimelineStatusImageSource(entry)));
    }

    void conversions()
    {
        // 200 x 2.0 = 400 is beyond the HSV range and is capped at 255. Hue, value and alpha must
        // come through unchanged.
        const QColor saturated = m_Helper->getSaturatedColor(QColor::fromHsv(120, 200, 180, 90), 2.0);
        QCOMPARE(saturated.hsvSaturation(), 255);
        QCOMPARE(saturated.hsvHue(), 120);
        QCOMPARE(saturated.value(), 180);
        QCOMPARE(saturated.alpha(), 90);
        // Below the cap the factor applies as it is: 100 x 0.5 = 50.
        QCOMPARE(m_Helper->getSaturatedColor(QColor::fromHsv(10, 100, 100), 0.5).hsvSaturation(), 50);
        // Spaces, brackets and hyphens do not count: both sides come down to the same digits.
        QVERIFY(m_Helper->comparePhoneNumbers(QStringLiteral("+1 (555) 010-2030"), QStringLiteral("+15550102030")));
        QVERIFY(!m_Helper->comparePhoneNumbers(QStringLiteral("555 0102"), QStringLiteral("555 0103")));
        // Without an application the privacy address stays as configured.
        QCOMPARE(m_Helper->resolvePrivacyPolicyUrl(QStringLiteral("https://www.velmora.test/p?lang={language}")),
            QStringLiteral("https://www.velmora.test/p?lang={language}"));
        const QString agent = m_Helper->createWebEngineUserAgent(QStringLiteral("Mozilla/5.0"));
        QVERIFY(agent.startsWith(QLatin1String("Mozilla/5.0 ")));
        // Applying it to its own result changes nothing, so an agent string that was already
        // extended does not grow with each call.
        QCOMPARE(m_Helper->createWebEngineUserAgent(agent), agent);
        // With both ends on one day just the two times are shown, without the date.
        QCOMPARE(m_Helper->formatCalendarEventDateTime(
                     QDateTime(QDate(2024, 3, 1), QTime(9, 0)), QDateTime(QDate(2024, 3, 1), QTime(10, 30))),
            m_Helper->formatTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0))) + QStringLiteral(" - ")
                + m_Helper->formatTime(QDateTime(QDate(2024, 3, 1), QTime(10, 30))));
        // An event that runs into the next day must not show the year. Nothing more is asserted,
        // since the rest of the text may vary with the locale.
        QVERIFY(!m_Helper
                     ->formatCalendarEventDateTime(
                         QDateTime(QDate(2024, 3, 1), QTime(9, 0)), QDateTime(QDate(2024, 3, 2), QTime(9, 0)))
                     .contains(QLatin1String("2024")));
    }
};

QTEST_MAIN(TestQmlHelper)
#include "tst_qml_helper.moc"
