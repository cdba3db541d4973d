// The default call action over the signed-in demo account: the kinds of call the session offers,
// the stored choice and its fallback, the "Dialing Service" menu and the announcements.

#include "Providers/default_call_action_provider.h"
#include "Providers/provider_factory.h"
#include "menu_entries.h"
#include "session_fixture.h"
#include "user_settings_folder.h"
#include "zelcor/actions/action.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Action = Zelcor::Actions::Action;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// The text of the checked entry; empty when none is.
QString checkedEntry(const QMenu* menu)
{
    for (const QAction* action : menu->actions()) {
        if (action->isChecked())
            return action->text();
    }
    return QString();
}

} // namespace

// Each test starts from cleared settings and a connected session, then builds its own factory and
// provider, so nothing selected in one test or data row reaches the next.
class TestDefaultCallActionProvider : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row too. Without the clearing, the "nothing stored" row
    // would start with the video call kept from the row before it.
    void init()
    {
        m_UserSettings.clear();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
    }
    void cleanup() { m_Fixture.endSession(); }

    // Offered kinds (audio, phone, video), the stored choice, and what is selected.
    void selectionFollowsTheOffer_data()
    {
        // An invalid QVariant in "stored" means the key is absent. An empty "menu" list means that
        // no menu is expected at all, and "checked" is then not compared.
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("checked");
        QTest::newRow("video stored, all offered")
            << true << true << true << QVariant(int(Action::VideoCall)) << int(Action::VideoCall)
            << QStringList { "Call", "Call from Phone", "Video Call" } << "Video Call";
        QTest::newRow("nothing stored") << true << true << true << QVariant() << int(Action::Call)
                                        << QStringList { "Call", "Call from Phone", "Video Call" } << "Call";
        // With the plain call not offered, the selection falls to the next offered kind in menu
        // order, here the call from the phone.
        QTest::newRow("call not offered") << false << true << true << QVariant() << int(Action::QviCall)
                                          << QStringList { "Call from Phone", "Video Call" } << "Call from Phone";
        // The stored video call is not on offer, so the only kind left is selected. One kind
        // leaves nothing to choose, hence no menu.
        QTest::newRow("only call offered") << true << false << false << QVariant(int(Action::VideoCall))
                                           << int(Action::Call) << QStringList() << QString();
        QTest::newRow("nothing offered") << false << false << false << QVariant() << 0 << QStringList() << QString();
    }
    void selectionFollowsTheOffer()
    {
        QFETCH(bool, audio);
        QFETCH(bool, phone);
        QFETCH(bool, video);
        QFETCH(QVariant, stored);
        QFETCH(int, selected);
        QFETCH(QStringList, menu);
        QFETCH(QString, checked);
        Zelcor::Configuration::Config* config = m_Fixture.session()->config();
        // The offer is set before the provider is initialized, because the selection expected
        // below is made during that call.
        config->setValue(Ids::AudioCallsEnabled, audio);
        config->setValue(Ids::CallFromPhoneEnabled, phone);
        config->setValue(Ids::VideoCallsEnabled, video);
        if (stored.isValid())
            m_UserSettings.settings().setValue(Keys::DefaultCallAction, stored);
        Providers::Factory factory(m_Fixture.session(), m_Fixture.session()->contactsManager(), nullptr);

        Providers::DefaultCallActionProvider provider;
        // The spy has to exist before initialize(), which announces the selection itself. That
        // holds even with nothing offered, where the announced value is 0.
        QSignalSpy changed(&provider, &Providers::DefaultCallActionProvider::defaultCallActionChanged);
        provider.initialize(&factory);
        QCOMPARE(provider.getSelectedAction(), selected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), selected);

        QMenu* shown = provider.getMenu();
        QCOMPARE(shown != nullptr, !menu.isEmpty());
        if (!shown)
            return;
        QCOMPARE(shown->title(), QStringLiteral("Dialing Service"));
        QCOMPARE(menuEntries(shown), menu);
        QCOMPARE(checkedEntry(shown), checked);
        // The selection is also what the settings hold afterwards. In the "nothing stored" row the
        // key was absent and now reads as Call.
        QCOMPARE(m_UserSettings.settings().value(Keys::DefaultCallAction).toInt(), selected);
        // Asking again returns the same menu object, not a second one.
        QCOMPARE(provider.getMenu(), shown);
    }

    // The session's own offer is left untouched here, and the test needs all three kinds in it,
    // with the video call as the third.
    void choosingAnotherKind()
    {
        Providers::Factory factory(m_Fixture.session(), m_Fixture.session()->contactsManager(), nullptr);
        Providers::DefaultCallActionProvider provider;
        provider.initialize(&factory);
        QMenu* menu = provider.getMenu();
        QVERIFY(menu);
        // Created after initialize(), so the first announcement is not counted and the counts
        // below start from 0.
        QSignalSpy changed(&provider, &Providers::DefaultCallActionProvider::defaultCallActionChanged);

        // Choices are counted from 0 in menu order: Call, Call from Phone, Video Call. Index 2 is
        // therefore the video call.
        provider.getChoice(2)->trigger();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), int(Action::VideoCall));
        QCOMPARE(checkedEntry(menu), QStringLiteral("Video Call"));
        QCOMPARE(m_UserSettings.settings().value(Keys::DefaultCallAction).toInt(), int(Action::VideoCall));

        // The chosen entry clicked again stays checked and announces nothing.
        provider.getChoice(2)->trigger();
        QCOMPARE(changed.size(), 1);
        QVERIFY(provider.getChoice(2)->isChecked());

        // A new session announces the choice again, also unchanged.
        provider.initialize(&factory);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().toInt(), int(Action::VideoCall));
    }

private:
    // Declared before the fixture, so it is constructed first and destroyed last, and the settings
    // folder outlives the session.
    TestSupport::UserSettingsFolder m_UserSettings;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
};

QTEST_MAIN(TestDefaultCallActionProvider)
#include "tst_default_call_action_provider.moc"
