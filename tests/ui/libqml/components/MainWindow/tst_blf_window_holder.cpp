// The main window's busy-lamp window over the demo account: made only when busy lamps are
// available and team telephony is on, once, placed beside the main window (unless configuration 4
// says otherwise) and deleted with its holder.

#include "qml_test_window.h"
#include "simulated_session.h"

#include "Providers/provider_factory.h"
#include "libqml/components/MainWindow/blf_window_holder.h"
#include "libqml/components/blf_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QWindow>
#include <QtTest>

#include <memory>

using QML::BlfWindowHolder;
using TestSupport::SimulatedSession;
namespace Ids = Zelcor::Configuration::Ids;

// Checks the holder through the window it hands out, against one demo session and one provider
// factory shared by the whole class. The tests follow one order: a Config with the settings under
// test, a plain QWindow as the main window, the holder, setHelpers and then create. Config, main
// window and holder are made anew for each test or data row, so no window is carried from one to
// the next.
class TestBlfWindowHolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->startWithRosters());
        m_Factory = std::make_unique<Providers::Factory>(
            m_Simulated->session(), m_Simulated->session()->contactsManager(), nullptr);
    }
    void cleanupTestCase()
    {
        // The factory was built from the session's pointers, so it goes before the session; the
        // QML engine scope was made first and goes last.
        m_Factory.reset();
        m_Simulated.reset();
        m_Engine.reset();
    }

    void madeOnceWhenAvailableAndSwitchedOn_data()
    {
        QTest::addColumn<bool>("teamTelephony");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("made");
        QTest::newRow("available and on") << true << true << true;
        QTest::newRow("not available") << true << false << false;
        QTest::newRow("switched off") << false << true << false;
    }
    void madeOnceWhenAvailableAndSwitchedOn()
    {
        QFETCH(bool, teamTelephony);
        QFETCH(bool, available);
        QFETCH(bool, made);
        Zelcor::Configuration::Config config({ { Ids::TeamTelephonyEnabled, teamTelephony } });
        QWindow main;
        // On the heap, so the test can delete it while main still lives. When the test returns
        // early, main deletes it; config is declared before main and so outlives both.
        auto* holder = new BlfWindowHolder(&main, m_Simulated->session(), &config);
        holder->setHelpers(nullptr, m_Factory.get(), nullptr);
        holder->create(available);
        QCOMPARE(!!holder->window(), made);
        if (!made)
            return;
        // A QPointer turns null when its object is destroyed, which lets the last check see the
        // deletion; a plain pointer would dangle there.
        const QPointer<QML::BlfWindow> first = holder->window();
        holder->create(true);
        QCOMPARE(holder->window(), first.data());
        // It has no Qt parent: it goes with the holder, which goes with the main window.
        QVERIFY(!first->parent());
        delete holder;
        QVERIFY(!first);
    }

    void placedBesideTheMainWindowUnlessStartingMinimised_data()
    {
        QTest::addColumn<bool>("startMinimised");
        QTest::newRow("placed") << false;
        QTest::newRow("left where it is") << true;
    }
    void placedBesideTheMainWindowUnlessStartingMinimised()
    {
        QFETCH(bool, startMinimised);
        Zelcor::Configuration::Config config(
            { { Ids::TeamTelephonyEnabled, true }, { Ids::StartMinimised, startMinimised } });
        QWindow main;
        main.setGeometry(QRect(100, 80, 300, 400));
        BlfWindowHolder holder(&main, m_Simulated->session(), &config);
        holder.setHelpers(nullptr, m_Factory.get(), nullptr);
        holder.create(true);
        QVERIFY(holder.window());
        // QRect::right() is x + width - 1, so without frame margins the edge is 100 + 300 - 1 =
        // 399 and the expected x is 400. The outcome is compared with !startMinimised, so the
        // second row passes only when the window is anywhere else.
        QCOMPARE(holder.window()->framePosition() == QPoint(main.frameGeometry().right() + 1, 80), !startMinimised);
        holder.deleteWindow();
        QVERIFY(!holder.window());
        // Placing with no window left must do nothing; a crash here is the failure.
        holder.place();
    }

    // The main window widening for its tabs moves the shown window off it, beside it again.
    void aShownWindowMovesOffTheGrownMainWindow()
    {
        Zelcor::Configuration::Config config({ { Ids::TeamTelephonyEnabled, true } });
        QWindow main;
        main.setGeometry(QRect(100, 80, 300, 400));
        BlfWindowHolder holder(&main, m_Simulated->session(), &config);
        holder.setHelpers(nullptr, m_Factory.get(), nullptr);
        holder.create(true);
        holder.show();
        QML::BlfWindow* blf = holder.window();
        QVERIFY(blf && blf->isVisible());
        QCOMPARE(blf->framePosition(), QPoint(400, 80));

        // Not in the way: it stays.
        main.setGeometry(QRect(100, 80, 250, 400));
        // The main window now ends at x 349, so a gap opens; the window must not follow it back to
        // 350.
        holder.keepClear();
        QCOMPARE(blf->framePosition(), QPoint(400, 80));

        // Now the main window covers x 100 to 449 and would overlap the window at 400, so the next
        // free x is 100 + 350 = 450, with y unchanged.
        main.setGeometry(QRect(100, 80, 350, 400));
        holder.keepClear();
        QCOMPARE(blf->framePosition(), QPoint(450, 80));
        QVERIFY(!blf->frameGeometry().intersects(main.frameGeometry()));
        holder.deleteWindow();
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<Providers::Factory> m_Factory;
};

QTEST_MAIN(TestBlfWindowHolder)
#include "tst_blf_window_holder.moc"
