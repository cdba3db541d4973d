// The Audio/Video page in the settings window over the simulated session: its controls load
// without a QML warning, the device drop-downs show the engine's devices and the stored choice,
// and a device list that changes while a drop-down's list is open keeps the choice shown.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Settings/settings_model.h"
#include "libqml/components/settings_window.h"
#include "zelcor/simulation/driver.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPageType;
using DeviceList = QList<QPair<QString, QByteArray>>;

// The simulated session and the settings folder serve all tests, while the QML engine, the warning
// guard, the model and the window are new for each one. A test that changes the devices must
// therefore restore them itself.
class TestMediaSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Simulated = TestSupport::SimulatedSession::demo();
        m_Simulated->driver()->changeAudioDevices(
            { { "Speakers", "spk-1" }, { "USB Headset", "usb-7" } }, { { "USB Headset Mic", "usb-mic-7" } });
        // Stored once, before any page is built. init() does not clear the folder, so both tests
        // start with the headset chosen.
        m_Folder.settings().setValue(Zelcor::Setting::Keys::HeadsetOutputDevice, QByteArray("usb-7"));
    }

    // The guard is created before the model and the window, so it also sees warnings raised while
    // the page's controls load.
    void init()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Model = std::make_unique<SettingsModel>(nullptr, nullptr);
        m_Model->createPages(SettingsConfig(m_Simulated->session()), false);
        m_Window = new QML::SettingsWindow(m_Model.get());
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.data()));
        m_Model->activatePage(SettingsPageType::Media);
    }

    void cleanup()
    {
        // The window goes first, because it works on the model by raw pointer. Sending the
        // deferred deletions then finishes off the QML items, so a warning from their destruction
        // still reaches the guard before it is checked.
        delete m_Window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY_NO_QML_WARNINGS(*m_Guard);
        m_Model.reset();
        m_Guard.reset();
        m_Engine.reset();
    }

    void cleanupTestCase() { m_Simulated.reset(); }

    void devicesShowWithTheStoredChoice()
    {
        QQuickItem* output = headsetOutput();
        QVERIFY(output);
        QTRY_COMPARE(output->property("currentText").toString(), QString("USB Headset"));
        // The default entry and the engine's two outputs.
        QCOMPARE(output->property("count").toInt(), 3);
        QVERIFY(TestSupport::findItem(m_Window.data(), QStringLiteral("settingsLevelBar")));
    }

    void listChangingWhileOpenKeepsTheChoice()
    {
        QQuickItem* output = headsetOutput();
        QVERIFY(output);
        QTRY_COMPARE(output->property("currentText").toString(), QString("USB Headset"));
        // The key press goes to the window, which passes it to the item with focus. Without this
        // the list would not open.
        output->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        // "Dock" is put in front of the headset, which moves from index 2 to index 3. A drop-down
        // that kept only its index would now show "Dock".
        m_Simulated->driver()->changeAudioDevices(
            { { "Speakers", "spk-1" }, { "Dock", "dock-2" }, { "USB Headset", "usb-7" } },
            { { "USB Headset Mic", "usb-mic-7" } });
        QTRY_COMPARE(output->property("count").toInt(), 4);
        QCOMPARE(output->property("currentText").toString(), QString("USB Headset"));
        QTest::keyClick(m_Window.data(), Qt::Key_Escape);
        // Unplugged while shown: the default entry shows.
        m_Simulated->driver()->changeAudioDevices({ { "Speakers", "spk-1" } }, {});
        QTRY_COMPARE(output->property("currentText").toString(), QString("Use Default"));
        // Puts back the devices of initTestCase() for whichever test runs next.
        m_Simulated->driver()->changeAudioDevices(
            { { "Speakers", "spk-1" }, { "USB Headset", "usb-7" } }, { { "USB Headset Mic", "usb-mic-7" } });
    }

private:
    // The first drop-down of the page: the headset's output.
    QQuickItem* headsetOutput() const
    {
        const QList<QQuickItem*> combos
            = TestSupport::findVisibleItems(m_Window->contentItem(), QStringLiteral("settingsComboBox"));
        return combos.isEmpty() ? nullptr : combos.first();
    }

    TestSupport::UserSettingsFolder m_Folder;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<SettingsModel> m_Model;
    // A QPointer becomes null if the window is deleted elsewhere, so the delete in cleanup()
    // cannot hit it twice.
    QPointer<QML::SettingsWindow> m_Window;
};

QTEST_MAIN(TestMediaSettingsWindow)
#include "tst_media_settings_window.moc"
