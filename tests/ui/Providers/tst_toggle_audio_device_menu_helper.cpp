// The "Audio Device" entry of a call over the demo account's audio: the two choices follow the
// audio helper, and the device in use cannot be unchecked.

#include "Providers/media_audio_helper.h"
#include "Providers/provider_factory.h"
#include "Providers/toggle_audio_device_menu_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "session_fixture.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QEvent>
#include <QtTest>

#include <memory>

using Utils::Menu::MenuItem;

class TestToggleAudioDeviceMenuHelper : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Factory = std::make_unique<Providers::Factory>(
            m_Fixture.session(), m_Fixture.session()->contactsManager(), nullptr);
        // A plain pointer obtained from the factory; this class never deletes it and fetches it
        // anew for each test.
        m_Audio = m_Factory->getMediaAudioHelper();
        QVERIFY(m_Audio);
        // Chosen before the menu helper exists, so the helper has to read the current device when
        // it builds the entry, and each test starts from the headset.
        m_Audio->setIsUsingHeadset(true);
        m_Helper = std::make_unique<Providers::ToggleAudioDeviceMenuHelper>(false, m_Audio, nullptr);
        m_Entry = m_Helper->getCreateToggleAudioDeviceMenu();
        QVERIFY(m_Entry);
        QCOMPARE(m_Entry->getMenuModel()->rowCount(), 2);
        // The positions are fixed: the headset comes first and the speakers second. The texts are
        // checked in the first test, so a swapped order is noticed there.
        m_Headset = m_Entry->getMenuModel()->getItemAt(0);
        m_Speakers = m_Entry->getMenuModel()->getItemAt(1);
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the menu helper uses the audio helper, which
        // came from the factory, and the factory uses the session.
        m_Helper.reset();
        m_Factory.reset();
        m_Fixture.endSession();
    }

    void entryShowsTheDeviceInUse()
    {
        QCOMPARE(m_Entry->getText(), QStringLiteral("Audio Device"));
        QCOMPARE(m_Headset->getText(), QStringLiteral("Headset"));
        QCOMPARE(m_Speakers->getText(), QStringLiteral("Speakers"));
        QVERIFY(m_Entry->isCheckable());
        QVERIFY(m_Headset->isChecked());
        QVERIFY(!m_Speakers->isChecked());
        // Asking again gives the same entry, not a second one, so the pointers taken in init()
        // stay the ones in use.
        QCOMPARE(m_Helper->getCreateToggleAudioDeviceMenu(), m_Entry);

        // The first argument only selects the title: false gives "Audio Device", true gives "Set
        // Audio Device".
        Providers::ToggleAudioDeviceMenuHelper titled(true, m_Audio, nullptr);
        QCOMPARE(titled.getCreateToggleAudioDeviceMenu()->getText(), QStringLiteral("Set Audio Device"));
    }

    void clickingSwitchesButNeverUnchecksTheDeviceInUse()
    {
        // The headset is already in use, so this click must neither clear its check mark nor
        // switch the device.
        m_Headset->trigger();
        QVERIFY(m_Headset->isChecked());
        QVERIFY(m_Audio->usingHeadset());

        m_Speakers->trigger();
        QVERIFY(!m_Audio->usingHeadset());
        QVERIFY(m_Speakers->isChecked());
        QVERIFY(!m_Headset->isChecked());

        // The same rule for the other choice: a second click on the speakers keeps them checked
        // and does not go back to the headset.
        m_Speakers->trigger();
        QVERIFY(m_Speakers->isChecked());
        QVERIFY(!m_Audio->usingHeadset());
    }

    void followsTheAudioHelper()
    {
        m_Audio->setIsUsingHeadset(false);
        QVERIFY(m_Speakers->isChecked());
        QVERIFY(!m_Headset->isChecked());
        // Only the signal is sent; the audio helper itself still says speakers. The check marks
        // therefore have to follow the signal's argument.
        emit m_Audio->usingHeadsetChanged(true);
        QVERIFY(m_Headset->isChecked());
        QVERIFY(!m_Speakers->isChecked());
    }

    void retitledOnLanguageChange()
    {
        // Emptied first, so the texts found afterwards can only have been set by the language
        // change.
        m_Entry->setText(QString());
        m_Headset->setText(QString());
        QEvent change(QEvent::LanguageChange);
        // Sent straight to the helper and handled before the call returns, so no translator has to
        // be installed.
        QCoreApplication::sendEvent(m_Helper.get(), &change);
        QCOMPARE(m_Entry->getText(), QStringLiteral("Audio Device"));
        QCOMPARE(m_Headset->getText(), QStringLiteral("Headset"));

        // Before the entry exists there is nothing to retitle.
        Providers::ToggleAudioDeviceMenuHelper fresh(false, m_Audio, nullptr);
        QCoreApplication::sendEvent(&fresh, &change);
        // The event must not create the entry as a side effect either, so no menu item may be
        // found under the helper.
        QVERIFY(fresh.findChildren<MenuItem*>().isEmpty());
    }

private:
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    Providers::MediaAudioHelper* m_Audio = nullptr;
    std::unique_ptr<Providers::ToggleAudioDeviceMenuHelper> m_Helper;
    MenuItem* m_Entry = nullptr;
    MenuItem* m_Headset = nullptr;
    MenuItem* m_Speakers = nullptr;
};

QTEST_MAIN(TestToggleAudioDeviceMenuHelper)
#include "tst_toggle_audio_device_menu_helper.moc"
