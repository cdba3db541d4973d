// The team telephony window over the demo account's watched lines: the main window makes it once
// and places it beside itself; its list shows the lines with their lamps; a ringing line rings the
// alert (quiet while the user's own ringer plays), lights up and is picked up with the pickup
// code; a call dropped onto a line is transferred after asking; closing asks first unless told
// not to; and where the window stands on the screen.

#include "log_file.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Dialogs/message_window.h"
#include "Dialogs/team_telephony_close_dialog.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/blf_selection_handler.h"
#include "Utils/blf_call_alert_handler.h"
#include "Utils/blf_contacts_drag_drop_handler.h"
#include "libqml/components/blf_window.h"
#include "libqml/components/main_window.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using ConfigValues = QMap<int, QVariant>;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

const QString BlfSound = QStringLiteral(":/sounds/digital2.wav");
constexpr int LineCount = 7;

// The demo account signed in, with a main window over it (not shown) at a known place.
class BlfFixture
{
public:
    explicit BlfFixture(const ConfigValues& configuration = {})
        : simulated(dataWith(configuration), QStringLiteral("demo"))
    {
        QVERIFY(simulated.startWithRosters());
        factory.reset(new Providers::Factory(session(), session()->contactsManager(), nullptr));
        window.reset(new QML::MainWindow(nullptr, factory.data(), nullptr, nullptr, nullptr, false, nullptr));
        window->setGeometry(QRect(100, 80, 300, 400));
    }

    Zelcor::Sessions::SessionManagerBase* session() const { return simulated.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return simulated.server()->recorder(); }
    Zelcor::Simulation::Driver* driver() const { return simulated.driver(); }
    QML::BlfWindow* blf() const { return window->blfWindow(); }
    // The reception's line rings in the demo data; here no line rings at first.
    void quietLines() const { QVERIFY(driver()->changeBusyLamp(QStringLiteral("main.reception"), 2)); }
    IContact* line(const QString& directoryId) const
    {
        return session()->contactsManager()->getContactByKey(directoryId).data();
    }
    // The rows of the list, as the list shows them.
    QList<QQuickItem*> rows() const
    {
        auto* list = blf()->rootObject()->findChild<QQuickItem*>(QStringLiteral("blfList"));
        QList<QQuickItem*> found;
        const QList<QQuickItem*> items = list->property("contentItem").value<QQuickItem*>()->childItems();
        for (QQuickItem* item : items) {
            if (item->objectName() == QLatin1String("blfDelegate"))
                found.append(item);
        }
        return found;
    }
    // The list row showing a line's contact.
    QQuickItem* row(const IContact* contact) const
    {
        for (QQuickItem* item : rows()) {
            if (item->property("contact").value<QObject*>() == contact)
                return item;
        }
        return nullptr;
    }
    QStringList soundsAsked() const
    {
        QStringList asked;
        for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests()) {
            if (request.kind.startsWith(QLatin1String("sound ")))
                asked.append(request.kind);
        }
        return asked;
    }

    TestSupport::SimulatedSession simulated;
    QScopedPointer<Providers::Factory> factory;
    QScopedPointer<QML::MainWindow> window;

private:
    static Zelcor::Simulation::ServiceData dataWith(const ConfigValues& configuration)
    {
        Zelcor::Simulation::ServiceData data
            = TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        for (auto it = configuration.cbegin(); it != configuration.cend(); ++it)
            data.configuration.insert(it.key(), it.value());
        return data;
    }
};

// The actions triggered, as "<id> <address of the source>".
QStringList triggered(const BlfFixture& fixture)
{
    QStringList actions;
    for (const auto& request : fixture.recorder()->requests(QStringLiteral("action triggered")))
        actions.append(
            request.details.value("id").toString() + QLatin1Char(' ') + request.details.value("source").toString());
    return actions;
}

int blfWindowCount()
{
    int count = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        count += qobject_cast<QML::BlfWindow*>(window) ? 1 : 0;
    return count;
}

} // namespace

class TestBlfWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_UserSettings.isValid());
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    void init() { m_UserSettings.clear(); }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { m_Engine.reset(); }

    void mainWindowMakesTheWindowOnce_data()
    {
        QTest::addColumn<ConfigValues>("configuration");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("made");
        QTest::addColumn<bool>("placed");
        QTest::newRow("available") << ConfigValues() << true << true << true;
        QTest::newRow("not available") << ConfigValues() << false << false << false;
        QTest::newRow("not allowed") << ConfigValues { { Ids::TeamTelephonyEnabled, false } } << true << false << false;
        QTest::newRow("placement off") << ConfigValues { { Ids::StartMinimised, true } } << true << true << false;
    }

    void mainWindowMakesTheWindowOnce()
    {
        QFETCH(ConfigValues, configuration);
        QFETCH(bool, available);
        QFETCH(bool, made);
        QFETCH(bool, placed);
        TestSupport::QmlWarningGuard guard;
        BlfFixture fixture(configuration);
        QVERIFY(fixture.session()->getBlfController());
        fixture.window->createBlfWindow(available);
        QCOMPARE(!!fixture.blf(), made);
        QCOMPARE(blfWindowCount(), made ? 1 : 0);
        if (!made)
            return;
        QPointer<QML::BlfWindow> first = fixture.blf();
        QCOMPARE(first->title(), QStringLiteral("Team Telephony"));
        QCOMPARE(first->isVisible(), placed);
        if (placed)
            QCOMPARE(first->framePosition(), QPoint(400, 80));
        else
            QVERIFY(first->framePosition() != QPoint(400, 80));

        fixture.window->createBlfWindow(true);
        QCOMPARE(fixture.blf(), first.data());
        QCOMPARE(blfWindowCount(), 1);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
        // The window goes with the main window.
        fixture.window.reset();
        QVERIFY(!first);
    }

    // Every watched line is listed with its lamp and state; ten and a half rows at most show.
    void listShowsTheLinesWithTheirLamps()
    {
        TestSupport::QmlWarningGuard guard;
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        QML::BlfWindow* blf = fixture.blf();
        QVERIFY(QTest::qWaitForWindowExposed(blf));
        auto* list = blf->rootObject()->findChild<QQuickItem*>(QStringLiteral("blfList"));
        QCOMPARE(list->property("count").toInt(), LineCount);
        QCOMPARE(blf->rootObject()->property("minimumHeight").toInt(), 26 * LineCount);
        QCOMPARE(blf->minimumSize(), QSize(250, 26 * LineCount));

        IContact* alice = fixture.line(QStringLiteral("alice.martin"));
        QQuickItem* row = fixture.row(alice);
        QVERIFY(row);
        QCOMPARE(alice->blfState(), IContact::BlfAvailable);
        QCOMPARE(row->property("lineText").toString(), alice->displayName() + QStringLiteral(" (Available)"));
        QCOMPARE(row->findChild<QQuickItem*>(QStringLiteral("blfLamp"))->property("source").toUrl(),
            QUrl(QStringLiteral("qrc:/windows/TeamTelephony/blf_available.png")));
        // The demo data has a line in a call.
        QStringList busy;
        for (QQuickItem* item : fixture.rows()) {
            if (item->property("blfState").toInt() == IContact::BlfInCall)
                busy.append(item->property("lineText").toString());
        }
        QVERIFY(!busy.isEmpty());
        QVERIFY(busy.first().endsWith(QLatin1String(" (Busy)")));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // A ringing line lights up and offers "Answer"; the pickup dials the pickup code before the
    // line's address, as a call of the program or (without it) from the desk phone.
    void ringingLineIsPickedUp()
    {
        TestSupport::QmlWarningGuard guard;
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        QML::BlfWindow* blf = fixture.blf();
        QVERIFY(QTest::qWaitForWindowExposed(blf));
        IContact* alice = fixture.line(QStringLiteral("alice.martin"));
        QQuickItem* row = fixture.row(alice);
        QVERIFY(row);
        auto* answer = row->findChild<QQuickItem*>(QStringLiteral("blfAnswerButton"));
        QVERIFY(!answer->isVisible());

        QVERIFY(fixture.driver()->changeBusyLampCall(QStringLiteral("alice.martin"), 3, QStringLiteral("Zoe Hart")));
        QTRY_COMPARE(row->state(), QStringLiteral("lineRinging"));
        // Who calls shows on the line before anyone picks up.
        QCOMPARE(row->property("lineText").toString(), alice->displayName() + QStringLiteral(" (Zoe Hart is calling)"));
        QCOMPARE(row->findChild<QQuickItem*>(QStringLiteral("blfLamp"))->property("source").toUrl(),
            QUrl(QStringLiteral("qrc:/windows/TeamTelephony/blf_ringing.png")));
        QVERIFY(answer->isVisible());
        QCOMPARE(blf->getBlfAlertedContactTooltip(alice->id()), QStringLiteral("Zoe Hart"));
        QCOMPARE(blf->ringingAccessibleText(), QStringLiteral("Zoe Hart is calling to %1 ").arg(alice->name()));

        fixture.recorder()->clear();
        QTest::mouseClick(blf, Qt::LeftButton, Qt::NoModifier,
            answer->mapToScene(QPointF(answer->width() / 2, answer->height() / 2)).toPoint());
        const QString address = alice->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString();
        QVERIFY(!address.isEmpty());
        QTRY_COMPARE(triggered(fixture), (QStringList { QStringLiteral("4 *98") + address }));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void pickupChoosesTheCallAction_data()
    {
        QTest::addColumn<bool>("sipCall");
        QTest::addColumn<int>("action");
        QTest::newRow("call") << true << 4;
        QTest::newRow("call from the desk phone") << false << 6;
    }

    void pickupChoosesTheCallAction()
    {
        QFETCH(bool, sipCall);
        QFETCH(int, action);
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        fixture.recorder()->clear();
        IContact* bruno = fixture.line(QStringLiteral("bruno.keller"));
        fixture.blf()->pickupBlfCall(bruno, sipCall);
        QCOMPARE(triggered(fixture),
            QStringList { QStringLiteral("%1 *98%2")
                              .arg(action)
                              .arg(bruno->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString()) });
        // Anything that is not a contact is ignored.
        fixture.recorder()->clear();
        fixture.blf()->pickupBlfCall(fixture.blf(), sipCall);
        QVERIFY(triggered(fixture).isEmpty());
    }

    // The main window's popup-menu handler is the window's: a pick-up chosen in a line's popup
    // picks the line up, as a call of the program or from the desk phone; other actions do not.
    void pickupFromTheLinePopupPicksUp_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("placed");
        QTest::newRow("answer") << int(Zelcor::Actions::Action::AnswerCall) << QStringLiteral("4 *98");
        QTest::newRow("answer from the desk phone")
            << int(Zelcor::Actions::Action::AnswerCallFromPhone) << QStringLiteral("6 *98");
        QTest::newRow("view profile") << int(Zelcor::Actions::Action::ViewProfile) << QString();
    }
    void pickupFromTheLinePopupPicksUp()
    {
        QFETCH(int, chosen);
        QFETCH(QString, placed);
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        Utils::MenuHandler* handler = fixture.window->getMenuHandler();
        QCOMPARE(fixture.blf()->menuHandler(), static_cast<QObject*>(handler));
        fixture.recorder()->clear();
        IContact* bruno = fixture.line(QStringLiteral("bruno.keller"));
        Zelcor::Actions::ActionData data { Zelcor::Actions::Action::Id(chosen) };
        emit handler->menuActionTriggered(data, *bruno);
        const QString address = bruno->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString();
        QCOMPARE(triggered(fixture), placed.isEmpty() ? QStringList() : QStringList { placed + address });
    }

    // The alert rings while a line rings, never while the user's own ringer plays (it rings
    // once that stops), and not when switched off; the window hears of ringing lines either way.
    void alertFollowsTheLinesAndTheOwnRinger()
    {
        BlfFixture fixture;
        fixture.quietLines();
        fixture.window->createBlfWindow(true);
        Utils::BlfCallAlertHandler* alert = fixture.blf()->alertHandler();
        QSignalSpy alerts(alert, &Utils::BlfCallAlertHandler::blfAlert);
        fixture.recorder()->clear();

        alert->incomingCallRingerPlaying();
        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("alice.martin"), 3));
        QCOMPARE(alerts.takeLast().first().toBool(), true);
        QVERIFY(!fixture.soundsAsked().contains(QStringLiteral("sound played")));
        alert->incomingCallRingerStopped();
        QCOMPARE(fixture.recorder()->requests(QStringLiteral("sound played")).size(), 1);
        QCOMPARE(fixture.recorder()->requests(QStringLiteral("sound played")).first().details.value("file").toString(),
            BlfSound);

        // A second line rings and stops: the first still rings, so the alert goes on.
        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("bruno.keller"), 3));
        fixture.recorder()->clear();
        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("bruno.keller"), 2));
        QCOMPARE(alerts.takeLast().first().toBool(), true);
        QCOMPARE(fixture.soundsAsked().last(), QStringLiteral("sound played"));
        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("alice.martin"), 2));
        QCOMPARE(alerts.takeLast().first().toBool(), false);
        QCOMPARE(fixture.soundsAsked().last(), QStringLiteral("sound stopped"));
    }

    void alertSettings_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("showOnRing");
        QTest::addColumn<bool>("rings");
        QTest::newRow("all on") << true << true << true << true;
        QTest::newRow("sound off") << false << true << true << false;
        QTest::newRow("hidden, shown on ring") << true << false << true << true;
        QTest::newRow("hidden, not shown on ring") << true << false << false << false;
    }

    // Also: a hidden window comes up for a ringing line when told to, and goes again after it.
    void alertSettings()
    {
        QFETCH(bool, sound);
        QFETCH(bool, shown);
        QFETCH(bool, showOnRing);
        QFETCH(bool, rings);
        Zelcor::Setting::Settings settings = m_UserSettings.settings();
        settings.setValue(Keys::TeamTelephonyAlertSound, sound);
        settings.setValue(Keys::ShowTeamTelephonyWindow, shown);
        settings.setValue(Keys::ShowTeamTelephonyWindowOnRing, showOnRing);
        BlfFixture fixture;
        fixture.quietLines();
        fixture.window->createBlfWindow(true);
        QML::BlfWindow* blf = fixture.blf();
        QCOMPARE(blf->isVisible(), shown);
        fixture.recorder()->clear();

        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("maria.lopez"), 3));
        QCOMPARE(fixture.soundsAsked().contains(QStringLiteral("sound played")), rings);
        QCOMPARE(blf->isVisible(), shown || showOnRing);
        QCoreApplication::processEvents();
        QVERIFY(fixture.driver()->changeBusyLamp(QStringLiteral("maria.lopez"), 2));
        QCOMPARE(blf->isVisible(), shown);
    }

    // A call dropped onto a line: refused for contacts, calls not in a call and with transfers
    // off; otherwise asked, and "Transfer" hands the call to the line.
    void droppedCallIsTransferredAfterAsking()
    {
        BlfFixture fixture;
        auto* uiHelper = fixture.factory->getCommunicationSessionUiHelper();
        Utils::BlfContactsDragDropHandler handler(fixture.session(), true, uiHelper);
        Utils::BlfContactsDragDropHandler noTransfer(fixture.session(), false, uiHelper);
        IContact* alice = fixture.line(QStringLiteral("alice.martin"));

        CommunicationSession* call = fixture.simulated.offerIncomingCall(QStringLiteral("chloe.dubois"));
        QVERIFY(call);
        const QString id = QString::number(call->getContact()->id());
        QVERIFY(!handler.checkDropAllowed(alice, id));
        call->getCall()->accept();
        QTRY_COMPARE(call->getCall()->getCallState(), int(CallBasePtr::InACall));
        QVERIFY(handler.checkDropAllowed(alice, id));
        QVERIFY(!handler.checkDropAllowed(alice, id + QStringLiteral(",3")));
        QVERIFY(!handler.checkDropAllowed(nullptr, id));
        QVERIFY(!noTransfer.checkDropAllowed(alice, id));

        handler.handleDrop(alice, id);
        Dialogs::MessageWindow* prompt = nullptr;
        QTRY_VERIFY((prompt = TestSupport::messageWindow(QStringLiteral("Transfer"))));
        QCOMPARE(TestSupport::messageText(prompt),
            QStringLiteral("Do you want to transfer %1 to %2?").arg(call->getContact()->name(), alice->name()));
        QCOMPARE(TestSupport::buttonTexts(prompt).size(), 2);
        fixture.recorder()->clear();
        QVERIFY(TestSupport::clickButton(prompt, QStringLiteral("Transfer")));
        QTRY_VERIFY(!fixture.recorder()->requests(QStringLiteral("call transferred")).isEmpty());
        QCOMPARE(
            fixture.recorder()->requests(QStringLiteral("call transferred")).first().details.value("to").toString(),
            alice->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString());
    }

    // The question goes when the dragged call ends; a line without its own address takes the
    // call at its call address.
    void promptClosesWithTheCall()
    {
        BlfFixture fixture;
        Utils::BlfContactsDragDropHandler handler(fixture.session(), true, nullptr);
        CommunicationSession* call = fixture.simulated.offerIncomingCall(QStringLiteral("chloe.dubois"));
        QVERIFY(call);
        call->getCall()->accept();
        QTRY_COMPARE(call->getCall()->getCallState(), int(CallBasePtr::InACall));
        IContact colleague;
        colleague.setDisplayName(QStringLiteral("Pat Doe"));
        colleague.setFieldValue(Zelcor::Contacts::Properties::WorkPhone, QStringLiteral("+1555"));
        QCOMPARE(Utils::BlfContactsDragDropHandler::transferAddress(&colleague), QStringLiteral("+1555"));
        const QString id = QString::number(call->getContact()->id());
        QVERIFY(handler.checkDropAllowed(&colleague, id));
        handler.handleDrop(&colleague, id);
        QPointer<Dialogs::MessageWindow> prompt;
        QTRY_VERIFY((prompt = TestSupport::messageWindow(QStringLiteral("Transfer"))));
        fixture.driver()->hangUpCall(call->getCall()->getCallId());
        QTRY_VERIFY(!prompt || !prompt->isVisible());
    }

    // Closing asks while setting 29 is on; Yes with the box unchecked hides the window and stops
    // asking; No leaves everything as it was.
    void closingAsksUntilToldNotTo()
    {
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        QML::BlfWindow* blf = fixture.blf();
        QVERIFY(blf->isVisible());
        Zelcor::Setting::Settings settings = m_UserSettings.settings();

        QVERIFY(!blf->close());
        QPointer<Dialogs::TeamTelephonyCloseDialog> dialog = blf->closeDialog();
        QVERIFY(dialog);
        // The whole warning shows, not a cut-off part of it.
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
        QCOMPARE(dialog->findChild<QCheckBox*>(QStringLiteral("alwaysAskCheckBox"))->text(),
            QStringLiteral("Always ask before closing the Team Telephony window"));
        QVERIFY(blf->isVisible());
        // A second close shows the same dialog.
        QVERIFY(!blf->close());
        QCOMPARE(blf->closeDialog(), dialog.data());
        dialog->findChild<QPushButton*>(QStringLiteral("noButton"))->click();
        QTRY_VERIFY(!dialog);
        QVERIFY(blf->isVisible());
        QVERIFY(!settings.contains(Keys::AskBeforeClosingTeamTelephony));

        QVERIFY(!blf->close());
        dialog = blf->closeDialog();
        dialog->findChild<QCheckBox*>(QStringLiteral("alwaysAskCheckBox"))->setChecked(false);
        dialog->findChild<QPushButton*>(QStringLiteral("yesButton"))->click();
        QTRY_VERIFY(!dialog);
        QVERIFY(!blf->isVisible());
        QCOMPARE(settings.value(Keys::AskBeforeClosingTeamTelephony).toBool(), false);
        QCOMPARE(settings.value(Keys::ShowTeamTelephonyWindow).toBool(), false);

        // Shown again from the menu, it now hides at once.
        fixture.window->showBlfWindow();
        QVERIFY(blf->isVisible());
        QVERIFY(!blf->close());
        QVERIFY(!blf->closeDialog());
        QVERIFY(!blf->isVisible());
    }

    // When the system shuts down the window closes without asking.
    void shutdownClosesWithoutAsking()
    {
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        QPointer<QML::BlfWindow> blf = fixture.blf();
        fixture.session()->handleAboutToShutdown();
        QVERIFY(!blf->closeDialog());
        QTRY_VERIFY(!blf);
    }

    // A line whose name differs from the directory's takes the directory's first and last name.
    void lineNameFollowsTheDirectory()
    {
        BlfFixture fixture;
        fixture.window->createBlfWindow(true);
        IContact* alice = fixture.line(QStringLiteral("alice.martin"));
        const QString first = alice->firstName();
        const QString last = alice->lastName();
        alice->setFirstName(QStringLiteral("Ally"));
        alice->setLastName(QStringLiteral("M."));
        fixture.blf()->syncContact(alice);
        QTRY_COMPARE(alice->firstName(), first);
        QCOMPARE(alice->lastName(), last);
        fixture.blf()->syncContact(nullptr);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QPoint>("beside");
        QTest::newRow("room on the right") << QRect(100, 50, 400, 600) << QPoint(500, 50);
        QTest::newRow("no room on the right") << QRect(700, 50, 400, 600) << QPoint(450, 50);
    }

    void placement()
    {
        QFETCH(QRect, mainFrame);
        QFETCH(QPoint, beside);
        QCOMPARE(QML::BlfWindow::positionBesideFrame(mainFrame, 250, 1280), beside);
    }

    void keptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("bounded");
        // On a screen of 1280 x 760 available pixels (the test below).
        QTest::newRow("inside") << QRect(100, 100, 250, 300) << QPoint(100, 100);
        QTest::newRow("off the left") << QRect(-40, 100, 250, 300) << QPoint(0, 100);
        QTest::newRow("off the right") << QRect(1200, 100, 250, 300) << QPoint(1030, 100);
        QTest::newRow("below the bottom") << QRect(100, 600, 250, 300) << QPoint(100, 460);
    }

    void keptOnTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, bounded);
        const QRect available(0, 0, 1280, 760);
        QCOMPARE(QPoint(QML::BlfWindow::boundedX(frame, available.width()), QML::BlfWindow::boundedY(frame, available)),
            bounded);
    }

    // Only contact rows take part in the selection; a drag names the selected contacts in the
    // order they were selected.
    void selectionNamesTheSelectedContacts()
    {
        QStandardItemModel model;
        IContact twelve;
        twelve.setId(12);
        IContact seven;
        seven.setId(7);
        const QList<QPair<int, IContact*>> rows { { 1, &twelve }, { 5, nullptr }, { 1, &seven } };
        for (const auto& row : rows) {
            auto* item = new QStandardItem;
            item->setData(row.first, 316);
            item->setData(QVariant::fromValue<QObject*>(row.second), 325);
            model.appendRow(item);
        }
        QItemSelectionModel selection(&model);
        Utils::BlfSelectionHandler handler(&model, &selection);
        QCOMPARE(handler.selectionAsString(), QString());
        handler.select(0, Qt::NoModifier);
        QCOMPARE(handler.selectionAsString(), QStringLiteral("12"));
        handler.moveCurrentIndex(false);
        QCOMPARE(handler.currentIndex(), 2);
        QCOMPARE(handler.selectionAsString(), QStringLiteral("7"));
        handler.select(0, Qt::ControlModifier);
        QCOMPARE(handler.selectionAsString(), QStringLiteral("7,12"));
    }

private:
    TestSupport::UserSettingsFolder m_UserSettings;
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestBlfWindow)
#include "tst_blf_window.moc"
