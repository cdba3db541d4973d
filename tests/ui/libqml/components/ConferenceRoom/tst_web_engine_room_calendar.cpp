// The meeting-room setup wizard's calendar pages over the simulated service's calendar: the room's
// account offers its calendars from the data file, a Google calendar signs in through the stand-in's
// web page (which hands back a code the calendar takes), "Choose Calendar" lists the calendars and
// the one clicked is saved, and the room screen then shows that calendar's meetings only.

#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "simulated_session.h"
#include "startup.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QML::ConferenceRoom::ConferenceRoomAdminUi;
using Room = Zelcor::Utils::ConferenceRoomHelper;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

namespace {
const int PageTimeout = 30000;
const QString OwnCalendar = QStringLiteral("room.blue@velmora.test");
const QString Facilities = QStringLiteral("Facilities");

QStringList names(const QAbstractItemModel* model)
{
    QStringList found;
    for (int row = 0; model && row < model->rowCount(); ++row)
        found << model->index(row, 0).data().toString();
    return found;
}
} // namespace

class TestWebEngineRoomCalendar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    QTemporaryDir m_Folder;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<Zelcor::Utils::Credentials::CredentialsManager> m_Credentials;
    std::unique_ptr<Zelcor::Services::CalendarManager> m_Calendar;
    QPointer<Room> m_Helper;
    QPointer<ConferenceRoomAdminUi> m_Wizard;

    QQuickItem* item(const char* name) const
    {
        return TestSupport::findItem(m_Wizard->contentItem(), QString::fromLatin1(name));
    }
    QString configuration() const
    {
        QFile file(m_Folder.filePath("room.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        Settings::setRunMode(2);
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder.path());
        qputenv(Room::ConfigurationVariable, m_Folder.filePath("room.ini").toUtf8());
        m_Simulated = TestSupport::SimulatedSession::demo();
    }

    void init()
    {
        m_Credentials = std::make_unique<Zelcor::Utils::Credentials::CredentialsManager>(
            m_Folder.filePath("credentials_encrypted.db"), m_Folder.filePath("credentials.dat"));
        QVERIFY(m_Credentials->load());
        m_Calendar = std::make_unique<Zelcor::Services::CalendarManager>();
        m_Calendar->readCalendar(m_Simulated->server(), QStringLiteral("room.blue"), nullptr);
        m_Helper = new Room(true, nullptr);
        m_Helper->setCredentialsManager(m_Credentials.get());
        m_Wizard = new ConferenceRoomAdminUi(m_Calendar.get(), { { "en", "English" } }, m_Helper.data(), false);
        QVERIFY(m_Wizard->initialize());
        m_Wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Wizard.data()));
    }

    void cleanup()
    {
        delete m_Wizard.data();
        delete m_Helper.data();
        m_Calendar.reset();
        m_Credentials.reset();
    }

    void cleanupTestCase()
    {
        m_Simulated.reset();
        m_Engine.reset();
        qunsetenv(Room::ConfigurationVariable);
        Settings::setRunMode(0);
    }

    void theAccountOffersItsCalendars()
    {
        QTRY_VERIFY(m_Calendar->calendarListModel());
        QCOMPARE(names(m_Calendar->calendarListModel()), QStringList({ OwnCalendar, Facilities }));
        QCOMPARE(m_Calendar->accountName(), OwnCalendar);
    }

    // Google: after a sign-out the wizard's sign-in page is the stand-in's own; its answer signs
    // the calendar in and the wizard goes on to the list, where the click chooses and Exit saves.
    void googleSignsInThroughTheWebPageAndTheChosenCalendarIsSaved()
    {
        TestSupport::QmlWarningGuard guard;
        QVERIFY(m_Helper->setValue(Room::CalendarType, Room::GoogleCalendar, false));
        QTRY_VERIFY(m_Calendar->calendarListModel());
        m_Calendar->signOut();
        QVERIFY(!m_Calendar->isAuthenticated());
        // An answer to another sign-in takes nothing.
        QVERIFY(!m_Calendar->completeOAuth2(
            QUrl("qrc:/zelcor/pages/calendar_signed_in.html?code=granted-guess&state=guess")));
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::GoogleSigninPage);
        QTRY_VERIFY(item("crSetupCalendarWebPage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_Calendar->isAuthenticated(), PageTimeout);
        QTRY_COMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::CalendarSelectionPage);

        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = item("crSetupCalendarList")));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QVERIFY(!item("crSetupCalendarsLoading")->isVisible());
        // The second calendar's row, clicked.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
        list->setProperty("currentIndex", 1);
        QQuickItem* row = list->property("currentItem").value<QQuickItem*>();
        QVERIFY(row);
        QCOMPARE(row->property("text").toString(), Facilities);
        const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(m_Wizard.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_COMPARE(m_Helper->calendarName(), Facilities);
        QVERIFY(row->property("chosen").toBool());

        QVERIFY(m_Helper->save());
        QVERIFY(configuration().contains(QStringLiteral("[calendar]\ntype=google\nname=\"Facilities\"\n")));
        // The room screen's own reading takes the choice back.
        Room room(false, nullptr);
        QCOMPARE(room.getValue(Room::CalendarName).toString(), Facilities);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // The chosen calendar's meetings are the room's: the other calendars' do not show.
    void theRoomShowsTheChosenCalendarOnly()
    {
        QAbstractItemModel* events = m_Calendar->getCalendarEventModel();
        QVERIFY(events);
        QTRY_COMPARE(events->rowCount(), 3);
        m_Calendar->setCalendarName(Facilities);
        QCOMPARE(events->rowCount(), 1);
        m_Calendar->setCalendarName(OwnCalendar);
        QCOMPARE(events->rowCount(), 2);
        m_Calendar->setCalendarName(QString());
        QCOMPARE(events->rowCount(), 3);
    }
};

int main(int argc, char** argv)
{
    Startup::prepareBeforeApplication();
    QApplication application(argc, argv);
    Startup::initializeWebEngine();
    TestWebEngineRoomCalendar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_engine_room_calendar.moc"
