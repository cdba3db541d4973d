// The main window's left pane: a button shows its tooltip while the pointer rests on it, and the
// history buttons carry the count of missed chats, or of missed calls and unheard voicemails.

#include "configured_session.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/branded_image_provider.h"
#include "libqml/items/tooltip_view.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using Models::LeftPaneButtonsModel;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
const QString Document = QStringLiteral("qrc:/windows/MainWindow/LeftPane.qml");
}

// The counts the badge handler publishes, set by hand.
class BadgeCounts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int missedChatCount MEMBER missedChats NOTIFY changed)
    Q_PROPERTY(int missedCallCount MEMBER missedCalls NOTIFY changed)
    Q_PROPERTY(int voicemailCount MEMBER voicemails NOTIFY changed)
public:
    void set(int chats, int calls, int unheard)
    {
        missedChats = chats;
        missedCalls = calls;
        voicemails = unheard;
        emit changed();
    }
    int missedChats = 0;
    int missedCalls = 0;
    int voicemails = 0;
signals:
    void changed();
};

class TestLeftPaneView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::ShowTooltips, true);
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }

    void init()
    {
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Session = std::make_unique<Fixture::ConfiguredSession>(
            QMap<int, QVariant>({ { Ids::ChatEnabled, true }, { Ids::DirectoryEnabled, true } }));
        m_Buttons = std::make_unique<LeftPaneButtonsModel>(m_Session.get());
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        QVERIFY(m_Window->loadDocument(Document));
        m_Window->rootObject()->setProperty("buttons", QVariant::fromValue<QObject*>(m_Buttons.get()));
        m_Window->rootObject()->setHeight(400);
        m_Window->resize(56, 400);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }

    void cleanup()
    {
        m_Window.reset();
        QML::ToolTipView::instance()->hide();
        m_Buttons.reset();
        m_Session.reset();
        QVERIFY2(m_Guard->isClean(), qPrintable(m_Guard->report()));
        m_Guard.reset();
    }

    void cleanupTestCase()
    {
        QML::ToolTipView::deleteInstance();
        m_Engine.reset();
        delete Providers::BrandedImageProvider::instance();
    }

    void restingOnAButtonShowsItsTooltip()
    {
        QQuickItem* contacts = button(LeftPaneButtonsModel::ContactsButton);
        QVERIFY(contacts);
        QML::ToolTipView* view = QML::ToolTipView::instance();
        QVERIFY(!view->isVisible());
        const QPoint centre = contacts->mapToScene(QPointF(contacts->width() / 2, contacts->height() / 2)).toPoint();
        QTest::mouseMove(m_Window.get(), centre);
        QTRY_VERIFY(view->isVisible());
        QQuickItem* label = TestSupport::findItem(view, QStringLiteral("toolTipLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Contacts"));
    }

    void historyButtonsCountWhatIsNew_data()
    {
        QTest::addColumn<int>("chats");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("voicemails");
        QTest::addColumn<QString>("chatBadge");
        QTest::addColumn<QString>("callBadge");
        QTest::newRow("nothing new") << 0 << 0 << 0 << ""
                                     << "";
        QTest::newRow("a missed call") << 0 << 1 << 0 << ""
                                       << "1";
        QTest::newRow("calls and voicemails add up") << 2 << 3 << 4 << "2"
                                                     << "7";
        QTest::newRow("from 100 on") << 120 << 99 << 1 << "99+"
                                     << "99+";
    }
    void historyButtonsCountWhatIsNew()
    {
        QFETCH(int, chats);
        QFETCH(int, calls);
        QFETCH(int, voicemails);
        BadgeCounts counts;
        m_Window->rootObject()->setProperty("badges", QVariant::fromValue<QObject*>(&counts));
        counts.set(chats, calls, voicemails);
        QFETCH(QString, chatBadge);
        QFETCH(QString, callBadge);
        QCOMPARE(badgeText(LeftPaneButtonsModel::ChatHistoryButton), chatBadge);
        QCOMPARE(badgeText(LeftPaneButtonsModel::CallHistoryButton), callBadge);
        // The other buttons never carry one.
        QCOMPARE(badgeText(LeftPaneButtonsModel::ContactsButton), QString());
        m_Window->rootObject()->setProperty("badges", QVariant::fromValue<QObject*>(nullptr));
        QCOMPARE(badgeText(LeftPaneButtonsModel::CallHistoryButton), QString());
    }

private:
    QQuickItem* button(int type) const
    {
        return TestSupport::findItem(m_Window.get(), QStringLiteral("leftPaneButton%1_0").arg(type));
    }
    // The text of the button's badge, empty while it hides.
    QString badgeText(int type) const
    {
        QQuickItem* badge = TestSupport::findItem(button(type), QStringLiteral("leftPaneBadge"));
        return badge && badge->isVisible() ? badge->property("text").toString() : QString();
    }

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<Fixture::ConfiguredSession> m_Session;
    std::unique_ptr<LeftPaneButtonsModel> m_Buttons;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
};

QTEST_MAIN(TestLeftPaneView)
#include "tst_left_pane_view.moc"
