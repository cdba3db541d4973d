// The Incoming Calls page in the settings window over the simulated session: its controls load
// without a QML warning, the forwarding rows, ring numbers and anywhere locations show the
// server's values, and a number typed into a forwarding row reaches the server.

#include "color_contrast.h"
#include "page_fixtures.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "libqml/components/settings_window.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPageType;
using Zelcor::Simulation::CallServiceType;

// Runs the real settings window for each test: init() starts a session, builds the model on it and
// opens the page, and cleanup() takes it all down again. Tests look controls up by name in the
// window's scene and read their properties, or send clicks and keys and then ask the server what
// arrived. Controls appear and are laid out over several event loop turns, so lookups and sizes
// are often polled with QTRY macros. The warning guard spans the window's whole life, so a QML
// warning fails the test even when its own checks pass.
class TestIncomingCallsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Removes the simulated delay before the session starts, so settle() does not have to
        // outlast it.
        Zelcor::Simulation::Clock::setDelayMs(0);
        m_Simulated = TestSupport::SimulatedSession::demo();
        // The session is started and settled before the model is built, because the model's
        // configuration takes the session's pointer.
        QVERIFY(m_Simulated->start());
        QVERIFY(TestSupport::settle());
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        // Created before the model and the window, so warnings raised while the QML loads are
        // caught too.
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Model = std::make_unique<SettingsModel>(nullptr, nullptr);
        m_Model->createPages(SettingsConfig(m_Simulated->session()), false);
        // Allocated with plain new and only watched by a QPointer; cleanup() is what deletes it.
        m_Window = new QML::SettingsWindow(m_Model.get());
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.data()));
        m_Model->activatePage(SettingsPageType::IncomingCalls);
        QVERIFY(TestSupport::settle());
    }

    void cleanup()
    {
        // The window goes first because it was given a raw pointer to the model.
        delete m_Window.data();
        // Carries out pending deleteLater() calls now, while the guard is still there to record
        // warnings they cause.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY_NO_QML_WARNINGS(*m_Guard);
        // The model is released before the session it was configured with, and the engine only
        // after the window is gone.
        m_Model.reset();
        m_Guard.reset();
        m_Engine.reset();
        m_Simulated.reset();
    }

    void theServicesShowInTheirControls()
    {
        QQuickItem* content = m_Window->contentItem();
        // Polls because the fields may not exist yet right after the page opens. The list is
        // fetched again below once its size is known to be 3.
        QTRY_COMPARE(TestSupport::findVisibleItems(content, QStringLiteral("settingsAnywhereNumber")).size(), 3);
        const QList<QQuickItem*> anywhere
            = TestSupport::findVisibleItems(content, QStringLiteral("settingsAnywhereNumber"));
        QCOMPARE(anywhere.at(0)->property("text").toString(), QStringLiteral("+15552220001"));
        QCOMPARE(anywhere.at(2)->property("text").toString(), QString());
        // The ring numbers sit behind their switch, which is off: built, not shown.
        QVERIFY(TestSupport::findItem(content, QStringLiteral("settingsSimultaneousRingNumber")));

        // The expand button opens a location's details.
        QQuickItem* expand = TestSupport::findVisibleItems(content, QStringLiteral("settingsAnywhereExpand")).value(0);
        QVERIFY(expand);
        QVERIFY(TestSupport::click(expand));
        // Exactly one details area is visible: the click opens the chosen location and leaves the
        // others closed.
        QTRY_COMPARE(TestSupport::findVisibleItems(content, QStringLiteral("settingsAnywhereDetails")).size(), 1);
    }

    // At the window's narrowest, the anywhere group's longest check box text wraps within its
    // column instead of running past the page's right edge.
    void aLongCheckBoxTextWrapsWithinThePage()
    {
        // Without a minimum width the next line would shrink the window to nothing and the test
        // would measure no real layout.
        QVERIFY(m_Window->minimumWidth() > 0);
        m_Window->resize(m_Window->minimumWidth(), m_Window->height());
        QVERIFY(TestSupport::settle());
        const QString text = QStringLiteral("Alert all enabled locations for Click-to-Dial");
        QQuickItem* box = nullptr;
        // The assignment inside the macro is intended: the lookup is repeated until the box
        // exists, and the pointer found is kept.
        QTRY_VERIFY(box = findCheckBox(text));
        QQuickItem* label = nullptr;
        for (QQuickItem* item : box->findChildren<QQuickItem*>()) {
            // Several items inside the box can carry the same text; a valid wrapMode property
            // picks the one that draws it.
            if (item->property("text").toString() == text && item->property("wrapMode").isValid())
                label = item;
        }
        QVERIFY(label);
        // Waits for the layout, since the positions below mean nothing while the label has no
        // height.
        QTRY_VERIFY(label->height() > 0);
        // Both right edges are converted to scene coordinates, as the label and the column have
        // different parents.
        const qreal labelRight = label->mapToScene(QPointF(label->width(), 0)).x();
        const qreal columnRight = box->parentItem()->mapToScene(QPointF(box->parentItem()->width(), 0)).x();
        // Half a pixel is allowed for fractional positions: with the column ending at 300, a label
        // ending at 300.4 passes and one at 300.6 fails.
        QVERIFY2(
            labelRight <= columnRight + 0.5, qPrintable(QStringLiteral("%1 > %2").arg(labelRight).arg(columnRight)));
        QVERIFY(labelRight <= m_Window->width());
        // Its words all show: the box grows with its lines.
        QVERIFY(box->height() >= label->height());
    }

    void aForwardingNumberTypedInItsRowReachesTheServer()
    {
        // The rows show while the forwarding switch is on.
        Utils::Settings::SettingsItem* forwarding
            = Fixture::itemOf(pageOf(SettingsPageType::IncomingCalls)->getSections().at(0),
                Utils::Settings::SettingsItemTextId::CallForwarding);
        QVERIFY(forwarding);
        // Sets the item in the model directly; the test is about the row's field, not about
        // clicking the switch.
        forwarding->setOn(true);
        QVERIFY(TestSupport::settle());
        QQuickItem* content = m_Window->contentItem();
        QQuickItem* number = nullptr;
        // Takes the first visible field, which belongs to the "Always" row according to the order
        // checked below. That is why the server is asked for ForwardAlways at the end.
        QTRY_VERIFY(
            (number = TestSupport::findVisibleItems(content, QStringLiteral("settingsCallForwardingNumber")).value(0)));
        // Each row names its kind of forwarding.
        QStringList kinds;
        for (QQuickItem* box : TestSupport::findVisibleItems(content, QStringLiteral("settingsCallForwardingCheckBox")))
            kinds << box->property("text").toString();
        QCOMPARE(kinds, (QStringList { "Always", "When Busy", "When No Answer", "When Not Reachable" }));
        // And each is drawn legibly on the page's background.
        const QColor page = QColor(QStringLiteral("#ffffff"));
        for (QQuickItem* box :
            TestSupport::findVisibleItems(content, QStringLiteral("settingsCallForwardingCheckBox"))) {
            QQuickItem* label = nullptr;
            for (QQuickItem* item : box->findChildren<QQuickItem*>()) {
                // A valid color property tells the drawn label apart from other items with the
                // same text.
                if (item->property("text").toString() == box->property("text").toString()
                    && item->property("color").isValid())
                    label = item;
            }
            QVERIFY2(label, qPrintable(box->property("text").toString()));
            // 4.5 is the minimum contrast ratio WCAG AA sets for normal-size text. On failure the
            // message gives the label's colour.
            QVERIFY2(TestSupport::contrastRatio(label->property("color").value<QColor>(), page) >= 4.5,
                qPrintable(label->property("color").value<QColor>().name()));
        }
        // Key events are sent to the window and go on to the item with active focus, so the field
        // needs it before the first key.
        number->forceActiveFocus(Qt::TabFocusReason);
        // The field drops the blanks as they are typed.
        for (const char key : QByteArrayLiteral("+1555 0199"))
            QTest::keyClick(m_Window.data(), key);
        // Return commits the typed number; the request is then carried out during settle().
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        QVERIFY(TestSupport::settle());
        QCOMPARE(m_Simulated->server()
                     ->callServices()
                     .callService(m_Simulated->account(), CallServiceType::ForwardAlways)
                     .forwardTo,
            QStringLiteral("+15550199"));
    }

private:
    // Looks at visible boxes only and returns null when none matches, which lets callers poll it.
    QQuickItem* findCheckBox(const QString& text) const
    {
        for (QQuickItem* box :
            TestSupport::findVisibleItems(m_Window->contentItem(), QStringLiteral("settingsCheckBox"))) {
            if (box->property("text").toString() == text)
                return box;
        }
        return nullptr;
    }

    Utils::Settings::SettingsPage* pageOf(SettingsPageType::Value type) const
    {
        for (Utils::Settings::SettingsPage* page : m_Model->pages()) {
            if (page->getType() == type)
                return page;
        }
        return nullptr;
    }

    // Declared first, so it is created before the other members and destroyed after them. One
    // folder serves all tests of the class, whereas init() rebuilds the rest.
    TestSupport::UserSettingsFolder m_Folder;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<SettingsModel> m_Model;
    // Becomes null by itself when the window is deleted, so no stale pointer is carried into the
    // next test.
    QPointer<QML::SettingsWindow> m_Window;
};

QTEST_MAIN(TestIncomingCallsWindow)
#include "tst_incoming_calls_window.moc"
