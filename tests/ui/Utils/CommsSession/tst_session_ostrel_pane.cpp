// The contextual web panel of a session: it is offered only to a session, it opens as the user
// last left it, only the user's own choice is kept, and a session with nobody to tell the page
// about gives up its document and the pane.

#include "log_file.h"

#include "Utils/CommsSession/session_ostrel_pane.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::SessionOstrelPane;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Setting::SettingKey;

namespace {

bool storedVisible()
{
    return Zelcor::Setting::Settings(SettingKey::User).value(Zelcor::Setting::Keys::OstrelPanelVisible, true).toBool();
}

void storeVisible(bool visible)
{
    Zelcor::Setting::Settings(SettingKey::User).setValue(Zelcor::Setting::Keys::OstrelPanelVisible, visible);
}

} // namespace

class TestSessionOstrelPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    void onlyASessionGetsThePane()
    {
        SessionOstrelPane pane(nullptr, nullptr);
        QSignalSpy enabled(&pane, &SessionOstrelPane::enabledChanged);
        pane.setEnabled(true);
        pane.enableForSession();
        QVERIFY(!pane.enabled() && !pane.visible());
        QCOMPARE(enabled.count(), 0);
        // Without the configuration's panel there is no page to load.
        QVERIFY(!pane.urlLoader());
    }

    // Enabled, the pane opens as the user's last choice says; disabled, it closes.
    void opensAsTheUserLeftIt_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("left open") << true;
        QTest::newRow("left closed") << false;
    }

    void opensAsTheUserLeftIt()
    {
        QFETCH(bool, stored);
        storeVisible(stored);
        CommunicationSession session;
        SessionOstrelPane pane(&session, nullptr);
        QSignalSpy enabled(&pane, &SessionOstrelPane::enabledChanged);
        QSignalSpy visible(&pane, &SessionOstrelPane::visibleChanged);
        pane.setEnabled(true);
        QVERIFY(pane.enabled());
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(pane.visible(), stored);
        QCOMPARE(visible.count(), stored ? 1 : 0);

        pane.setEnabled(false);
        QVERIFY(!pane.enabled() && !pane.visible());
        QCOMPARE(enabled.count(), 2);
        // Closing with the pane's going is no choice of the user's.
        QCOMPARE(storedVisible(), stored);
    }

    void keepsOnlyTheUsersChoice()
    {
        storeVisible(true);
        CommunicationSession session;
        SessionOstrelPane pane(&session, nullptr);
        pane.setVisible(true, false);
        pane.setVisible(false, false);
        QVERIFY(storedVisible());
        QSignalSpy visible(&pane, &SessionOstrelPane::visibleChanged);
        pane.setVisible(false, true);
        QCOMPARE(visible.count(), 0);
        pane.setVisible(true, true);
        pane.setVisible(false, true);
        QCOMPARE(visible.count(), 2);
        QVERIFY(!storedVisible());
        storeVisible(true);
    }

    // A session without a contact that is no group has nothing for the page: the document is
    // dropped and the pane goes.
    void nobodyToTellThePageAbout()
    {
        storeVisible(true);
        CommunicationSession session;
        SessionOstrelPane pane(&session, nullptr);
        QVERIFY(!pane.updateFromSessionState(&session, 0, 1, false));
        pane.setEnabled(true);
        QVERIFY(pane.visible());
        QSignalSpy changed(&pane, &SessionOstrelPane::contextualJsonChanged);
        pane.initializeJson(true);
        QVERIFY(!pane.enabled() && !pane.visible());
        QCOMPARE(pane.contextualJson(), QString());
        QCOMPARE(pane.groupContextId(), QString());
        QCOMPARE(changed.count(), 0);
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

QTEST_MAIN(TestSessionOstrelPane)
#include "tst_session_ostrel_pane.moc"
