// The main window's tab strip over a model of tabs: which tabs fit a bar and how wide they are,
// the overflow button and the hidden tabs its menu lists, the current tab kept in view when the
// bar narrows, next-tab onto a hidden tab, and a session's unread-messages badge.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include "Models/Chat/message_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/models/chat_model.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString Document = QStringLiteral("qrc:/windows/MainWindow/TabbedCommunications/TabbedCommunicationView.qml");

} // namespace

class TestTabStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void init()
    {
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Model = std::make_unique<Models::TabbedCommunicationsModel>();
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        // The main window publishes the drop handler its sessions' pages use.
        m_Window->setContextProperty(QStringLiteral("commsDragDropHandler"), nullptr);
        QVERIFY(m_Window->loadDocument(Document, false));
        m_Window->rootObject()->setProperty("tabsModel", QVariant::fromValue<QObject*>(m_Model.get()));
        m_Window->resize(700, 500);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        m_Bar = TestSupport::findItem(m_Window.get(), QStringLiteral("tabBar"));
        QVERIFY(m_Bar);
        QTRY_COMPARE(m_Bar->width(), 700.0);
    }

    void cleanup()
    {
        m_Window.reset();
        m_Model.reset();
        m_Tabs.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY_NO_QML_WARNINGS(*m_Guard);
        m_Guard.reset();
    }

    void oneTabTakesHalfTheBar()
    {
        addTabs(1);
        QTRY_COMPARE(tabItems().size(), 1);
        QCOMPARE(tabItems().first()->width(), 350.0);
        QVERIFY(!overflowButton()->isVisible());
        QQuickItem* shownTitle = TestSupport::findItem(tabItems().first(), QStringLiteral("tabTitle"));
        QVERIFY(shownTitle && shownTitle->isVisible());
        QCOMPARE(shownTitle->property("text").toString(), title(0));
        QVERIFY(shownTitle->width() > 200);
    }

    // Five tabs fit 700 pixels; a sixth brings the button, which leaves room for four, so the
    // fifth and sixth go to the menu; going back to five keeps the button and the fifth hidden.
    void overflowOnASevenHundredPixelBar()
    {
        addTabs(5);
        QTRY_COMPARE(tabItems().size(), 5);
        QTest::qWait(30); // the window lays the tabs out on its next frames
        QVERIFY(!overflowButton()->isVisible());
        for (QQuickItem* tab : tabItems()) {
            QVERIFY(tab->isEnabled());
            QCOMPARE(tab->width(), 140.0);
        }

        addTabs(1);
        QTRY_VERIFY(overflowButton()->isVisible());
        QCOMPARE(overflowButton()->width(), 36.0);
        QTRY_COMPARE(menuEntries(), (QStringList { title(4), title(5) }));
        QCOMPARE(enabledFlags(), (QList<bool> { true, true, true, true, false, false }));
        // Four of 166 and the last up to the button.
        QCOMPARE(tabItems().at(0)->width(), 166.0);
        QCOMPARE(tabItems().at(3)->width(), 166.0);

        m_Model->removeTab(tab(0));
        QTRY_COMPARE(tabItems().size(), 5);
        QTest::qWait(30); // the window lays the tabs out on its next frames
        QVERIFY(overflowButton()->isVisible());
        QCOMPARE(menuEntries(), QStringList { title(4) });
    }

    void narrowingKeepsTheCurrentTabInView()
    {
        addTabs(5);
        Utils::TabData* current = tab(3);
        m_Model->setCurrentIndex(3);
        QTest::qWait(30); // the window lays the tabs out on its next frames
        m_Window->resize(500, 500);
        // floor((500 - 36) / 136) = 3 tabs fit: the current one takes the third place.
        QTRY_COMPARE(tab(2), current);
        QVERIFY(current->isActiveTab());
        QTRY_COMPARE(menuEntries(), (QStringList { title(3), title(4) }));
    }

    void choosingAHiddenTabBringsItFirst()
    {
        addTabs(6);
        QTRY_COMPARE(menuEntries().size(), 2);
        Utils::TabData* hidden = tab(5);
        QObject* entry = visibleMenuItems().last();
        QVERIFY(QMetaObject::invokeMethod(entry, "trigger"));
        QTRY_COMPARE(tab(0), hidden);
        QVERIFY(hidden->isActiveTab());
    }

    void nextTabOntoAHiddenTabOpensTheMenu()
    {
        addTabs(6);
        QTRY_COMPARE(menuEntries().size(), 2);
        m_Model->setCurrentIndex(3);
        emit m_Model->selectPreviousTab();
        QVERIFY(tab(2)->isActiveTab());
        emit m_Model->selectNextTab();
        QVERIFY(tab(3)->isActiveTab());
        emit m_Model->selectNextTab();
        QVERIFY(tab(3)->isActiveTab());
        QTRY_VERIFY(overflowMenu()->property("__popupVisible").toBool());
    }

    void unreadBadgeOfASession_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("120") << 120 << "99+";
    }

    void unreadBadgeOfASession()
    {
        QFETCH(int, unread);
        QFETCH(QString, badge);
        Utils::CommunicationSessionUiData session;
        session.setTitle(QStringLiteral("Alice"));
        auto* chat = new Zelcor::Models::ChatModel(nullptr, nullptr, 1, false, &session);
        for (int i = 0; i < unread; ++i)
            chat->appendMessage(
                Zelcor::Data::Message::Data(Zelcor::Data::Message::Incoming, QStringLiteral("m%1").arg(i),
                    QStringLiteral("alice.martin@velmora.test"), QDateTime::currentDateTimeUtc()));
        session.setMessageModel(new Models::Chat::MessageModel(chat, nullptr, nullptr, {}));
        m_Model->addTab(&session, 0);
        addTabs(1); // the session's tab is not the current one
        QTRY_COMPARE(tabItems().size(), 2);
        QQuickItem* sessionTab = tabItems().at(1);
        QQuickItem* shown = TestSupport::findItem(sessionTab, QStringLiteral("unreadBadge"));
        QVERIFY(shown);
        QCOMPARE(shown->isVisible(), unread > 0);
        if (unread > 0) {
            QCOMPARE(
                TestSupport::findItem(shown, QStringLiteral("unreadBadgeText"))->property("text").toString(), badge);
        }
        m_Model->removeTab(&session);
    }

private:
    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_Tabs.emplace_back(std::make_unique<Utils::CommunicationSessionUiData>());
            m_Tabs.back()->setTitle(QStringLiteral("Tab %1").arg(m_Tabs.size()));
            m_Model->addTab(m_Tabs.back().get(), 0);
        }
    }

    Utils::TabData* tab(int row) const
    {
        return m_Model->index(row).data(Models::TabbedCommunicationsModel::TabDataRole).value<Utils::TabData*>();
    }
    QString title(int row) const { return tab(row)->getTitle(); }

    QList<QQuickItem*> tabItems() const
    {
        QList<QQuickItem*> tabs;
        for (QQuickItem* item :
            TestSupport::findItem(m_Bar, QStringLiteral("tabArea"))->childItems().first()->childItems()) {
            if (item->objectName() == QLatin1String("communicationTab"))
                tabs << item;
        }
        return tabs;
    }

    QList<bool> enabledFlags() const
    {
        QList<bool> flags;
        for (QQuickItem* tab : tabItems())
            flags << tab->isEnabled();
        return flags;
    }

    QQuickItem* overflowButton() const { return TestSupport::findItem(m_Bar, QStringLiteral("overflowButton")); }
    QObject* overflowMenu() const { return m_Bar->property("overflowMenu").value<QObject*>(); }

    QList<QObject*> visibleMenuItems() const
    {
        QList<QObject*> items;
        QQmlListReference entries(overflowMenu(), "items");
        for (int i = 0; i < entries.count(); ++i) {
            if (entries.at(i)->property("visible").toBool())
                items << entries.at(i);
        }
        return items;
    }

    QStringList menuEntries() const
    {
        QStringList texts;
        for (QObject* item : visibleMenuItems())
            texts << item->property("text").toString();
        return texts;
    }

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<Models::TabbedCommunicationsModel> m_Model;
    // Sessions without a core session: their pages load, with nothing to show.
    std::vector<std::unique_ptr<Utils::CommunicationSessionUiData>> m_Tabs;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
    QQuickItem* m_Bar = nullptr;
};

QTEST_MAIN(TestTabStrip)
#include "tst_tab_strip.moc"
