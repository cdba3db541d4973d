// The communications area's tabs: what adding and removing a tab announces, the current tab,
// refused calls that log and change nothing, the reorder of a tab dropped inside the strip, a
// tab dropped back from a window of its own, the roles by kind of tab; and the model of all
// communications keeps its rows exact.

#include "log_tail.h"

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAbstractItemModelTester>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <utility>

using Models::TabbedCommunicationsModel;
using Utils::CommsUIDefs;
using Utils::TabData;

namespace {

// A tab of none of the known kinds.
class PlainTab : public TabData
{
    Q_OBJECT
public:
    using TabData::TabData;
    QString getIconPath() const override { return QString(); }
};

// The signals of the model that announce its size, in the order they came.
class CountSignals : public QObject
{
public:
    // Each connection has this object as its context and ends with it, so the model may live
    // longer. The bools are written as 1 and 0, as in "sessions 1".
    explicit CountSignals(TabbedCommunicationsModel* model)
    {
        connect(model, &TabbedCommunicationsModel::countChanged, this,
            [this](int count) { seen << QStringLiteral("count %1").arg(count); });
        connect(model, &TabbedCommunicationsModel::hasSessionsChanged, this,
            [this](bool has) { seen << QStringLiteral("sessions %1").arg(has); });
        connect(model, &TabbedCommunicationsModel::hasTwoOrMoreTabs, this,
            [this](bool two) { seen << QStringLiteral("two %1").arg(two); });
    }
    // Hands over the list and leaves an empty one, so each check sees only what came since the one
    // before.
    QStringList take() { return std::exchange(seen, {}); }

private:
    QStringList seen;
};

} // namespace

// init() makes a fresh model and three plain tabs, T1 to T3, that are not in it yet; each test
// adds the ones it needs. The tests read the result back through the model's roles, by way of
// rows(), titles() and activeFlags().
class TestTabbedCommunicationsModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Tabs = std::make_unique<TabbedCommunicationsModel>();
        m_Tester = std::make_unique<QAbstractItemModelTester>(
            m_Tabs.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 3; ++i) {
            // The tabs belong to the test. The model works with plain pointers to them, which lets
            // a test delete a tab while it is still listed.
            m_Plain.emplace_back(std::make_unique<PlainTab>());
            m_Plain.back()->setTitle(QStringLiteral("T%1").arg(i + 1));
        }
    }

    // The model goes before the tabs. In the other order it would still react to each tab being
    // deleted, as deletedTabLeavesNoRow() shows.
    void cleanup()
    {
        m_Tester.reset();
        m_Tabs.reset();
        m_Plain.clear();
    }

    // Adding announces the first tab, the second, and then only the count; removing in reverse.
    // The added tab becomes current; the active one removed hands over to row 0.
    void addingAndRemovingAnnounceTheCount()
    {
        CountSignals announced(m_Tabs.get());
        m_Tabs->addTab(tab(0), 0);
        QCOMPARE(announced.take(), (QStringList { "count 1", "sessions 1" }));
        QVERIFY(tab(0)->isActiveTab());
        m_Tabs->addTab(tab(1), 1);
        QCOMPARE(announced.take(), (QStringList { "count 2", "two 1" }));
        m_Tabs->addTab(tab(2), 2);
        QCOMPARE(announced.take(), QStringList { "count 3" });
        QCOMPARE(activeFlags(), (QList<bool> { false, false, true }));

        TestSupport::LogTail log;
        // A tab may be listed only once. The second call fails its assertion, logs it and returns
        // before anything changes.
        m_Tabs->addTab(tab(1), 0);
        QVERIFY(announced.take().isEmpty());
        QVERIFY(log.hasRecordEndingWith(
            QStringLiteral("!m_TabDatas.contains(tabData) failed. Returning from failed assertion")));
        QCOMPARE(rows(), (QList<TabData*> { tab(0), tab(1), tab(2) }));

        m_Tabs->removeTab(tab(2));
        QCOMPARE(announced.take(), QStringList { "count 2" });
        // T3 was active in row 2, so its removal makes T1 in row 0 the active tab.
        QCOMPARE(activeFlags(), (QList<bool> { true, false }));
        m_Tabs->removeTab(tab(0));
        QCOMPARE(announced.take(), (QStringList { "count 1", "two 0" }));
        // T1 was active and is gone; T2 has moved up to row 0 and takes over.
        QCOMPARE(m_Tabs->currentTab(), tab(1));

        auto& statistics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
        // Prepares the history of screen views: the communications tab and then contacts, as if
        // the user had looked at both.
        statistics.screenviewHit(QStringLiteral("Tab Communication"));
        statistics.screenviewHit(QStringLiteral("contacts"));
        m_Tabs->removeTab(tab(1));
        QCOMPARE(announced.take(), (QStringList { "count 0", "sessions 0" }));
        // Before the removal the last two entries were "Tab Communication" and "contacts". Now
        // both are "contacts", so removing the last tab has reported that view once more.
        QCOMPARE(statistics.screenViews().mid(statistics.screenViews().size() - 2),
            (QStringList { "contacts", "contacts" }));

        // A tab not in the model is ignored without a word.
        log.mark();
        m_Tabs->removeTab(tab(1));
        QVERIFY(announced.take().isEmpty());
        QVERIFY(log.records().isEmpty());
    }

    void currentTabChoices()
    {
        addAll();
        TestSupport::LogTail log;
        // Three tabs make 0 to 2 the valid range; 3 and -1 lie just outside it. Each call logs one
        // failed assertion, and T3 stays active.
        m_Tabs->setCurrentIndex(3);
        m_Tabs->setCurrentIndex(-1);
        QCOMPARE(log.records().filter(QStringLiteral("index >= 0 && index < rowCount() failed")).size(), 2);
        QCOMPARE(activeFlags(), (QList<bool> { false, false, true }));

        m_Tabs->setCurrentTab(tab(1));
        QCOMPARE(activeFlags(), (QList<bool> { false, true, false }));
        PlainTab stranger;
        // A tab that was never added is ignored, and T2 stays current.
        m_Tabs->setCurrentTab(&stranger);
        QCOMPARE(activeFlags(), (QList<bool> { false, true, false }));

        // A tab chosen from the overflow menu goes first.
        m_Tabs->setCurrentTab(tab(2), true);
        // The true argument moves the tab to row 0 as well as making it current; T1 and T2 keep
        // their order behind it.
        QCOMPARE(rows(), (QList<TabData*> { tab(2), tab(0), tab(1) }));
        QCOMPARE(activeFlags(), (QList<bool> { true, false, false }));

        // The model does not close the tab itself but has the tab send closeTab. The active one is
        // T3, now in row 0.
        QSignalSpy closing(tab(2), &TabData::closeTab);
        m_Tabs->closeActiveTab();
        QCOMPARE(closing.count(), 1);
    }

    // The right half of a target means behind it, the left half before it, and no target means the
    // end of the strip. The last four cases include drops that would leave the tab where it
    // already is.
    void dropInsideTheStrip_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("target"); // -1: the free space right of the tabs
        QTest::addColumn<bool>("leftHalf");
        QTest::addColumn<QString>("order");
        QTest::newRow("T1 on the right half of T3") << 0 << 2 << false << "T2 T3 T1";
        // Once T1 is taken out, T3 moves from row 2 to row 1, so the place before it is row 1 and
        // not 2.
        QTest::newRow("T1 on the left half of T3") << 0 << 2 << true << "T2 T1 T3";
        QTest::newRow("T1 on the free space") << 0 << -1 << false << "T2 T3 T1";
        QTest::newRow("T1 on its own right half") << 0 << 0 << false << "T1 T2 T3";
        QTest::newRow("T1 on the left half of T2") << 0 << 1 << true << "T1 T2 T3";
        QTest::newRow("T3 on the left half of T1") << 2 << 0 << true << "T3 T1 T2";
        // T3 already stands directly behind T2, so nothing moves.
        QTest::newRow("T3 on the right half of T2") << 2 << 1 << false << "T1 T2 T3";
    }

    void dropInsideTheStrip()
    {
        QFETCH(int, dragged);
        QFETCH(int, target);
        QFETCH(bool, leftHalf);
        QFETCH(QString, order);
        addAll();
        m_Tabs->setDraggedTabData(tab(dragged));
        // For the free space no target is set at all; the dragged tab alone then means a move to
        // the end.
        if (target >= 0)
            m_Tabs->setDragTargetTabData(tab(target), leftHalf);
        m_Tabs->finalizeDragAsync();
        QCOMPARE(titles(), QStringLiteral("T1 T2 T3")); // queued: the drag finishes first
        // Waits for the dragged tab to be cleared and not for a new order, since some cases end in
        // the order they began with.
        QTRY_VERIFY(!m_Tabs->getDraggedTabData());
        QCOMPARE(titles(), order);
    }

    // The target recorded first stays, with its side, while the same tab is given again.
    void sameTargetKeepsItsSide()
    {
        addAll();
        m_Tabs->setDraggedTabData(tab(0));
        m_Tabs->setDragTargetTabData(tab(2), true);
        // The side of a repeated target is ignored. Had it counted, T1 would end up behind T3, as
        // "T2 T3 T1".
        m_Tabs->setDragTargetTabData(tab(2), false);
        m_Tabs->finalizeDrag();
        // Checked at once: for a tab inside the strip, finalizeDrag() has finished the move when
        // it returns.
        QCOMPARE(titles(), QStringLiteral("T2 T1 T3"));
    }

    void dragOfADeletedTab()
    {
        addAll();
        // Never added to the strip, so the model knows this tab only as the dragged one.
        auto doomed = std::make_unique<PlainTab>();
        m_Tabs->setDraggedTabData(doomed.get());
        m_Tabs->setDragTargetTabData(tab(0), true);
        // Deletes the tab in the middle of the drag. The model has to notice that it is gone;
        // finalizeDrag() then logs this and leaves the strip alone.
        doomed.reset();
        TestSupport::LogTail log;
        m_Tabs->finalizeDrag();
        QVERIFY(log.contains(QStringLiteral("Dragged TabData is null")));
        QCOMPARE(titles(), QStringLiteral("T1 T2 T3"));
    }

    // A session's tab dragged from its own window onto the left half of the second tab: the
    // window closes, the tab joins at row 0 as the current tab, is announced, and then moves.
    void attachFromACommunicationsWindow()
    {
        addAll();
        Utils::CommunicationSessionUiData session;
        session.setTitle(QStringLiteral("S"));
        // Connected before the mode is first set, so the model hears of each change. Without this
        // connection the change back to a window, at the end, would not reach it.
        connect(&session, &TabData::uiShowModeChanged, m_Tabs.get(), &TabbedCommunicationsModel::onUiShowModeChanged);
        session.setUiShowMode(CommsUIDefs::ShownInWindow);
        // The QPointer becomes null when the window is deleted, which is how the test sees that it
        // has closed.
        QPointer<QWindow> window = new QWindow;
        session.setWindow(window);
        // deleteLater() waits for the event loop, so the window is still there when finalizeDrag()
        // returns.
        connect(&session, &TabData::closeWindow, window, &QObject::deleteLater);
        QSignalSpy attached(m_Tabs.get(), &TabbedCommunicationsModel::commsTabAttached);
        // Keeps the order at the moment of the signal, because the tab has moved on by the time
        // the test can look.
        QStringList orderWhenAttached;
        connect(
            m_Tabs.get(), &TabbedCommunicationsModel::commsTabAttached, this, [&] { orderWhenAttached << titles(); });

        m_Tabs->setDraggedTabData(&session);
        m_Tabs->setDragTargetTabData(tab(1), true);
        m_Tabs->finalizeDrag();
        // The drag is still open at this point: the tab joins the strip only after its window has
        // gone.
        QCOMPARE(m_Tabs->getDraggedTabData(), &session);
        QTRY_VERIFY(window.isNull());

        QCOMPARE(attached.count(), 1);
        QCOMPARE(attached.first().first().value<Utils::CommunicationSessionUiData*>(), &session);
        QCOMPARE(orderWhenAttached, QStringList { "S T1 T2 T3" });
        // The target was the left half of T2, so S moves from row 0 to the place between T1 and
        // T2.
        QCOMPARE(titles(), QStringLiteral("T1 S T2 T3"));
        QCOMPARE(session.getUiShowMode(), CommsUIDefs::ShownInTab);
        QVERIFY(session.isActiveTab());
        QCOMPARE(m_Tabs->currentTab(), &session);
        QVERIFY(!m_Tabs->getDraggedTabData());

        // Leaving for a window again takes it out.
        session.setUiShowMode(CommsUIDefs::ShownInWindow);
        QCOMPARE(titles(), QStringLiteral("T1 T2 T3"));
    }

    void rolesByKindOfTab()
    {
        Utils::CommunicationSessionUiData session;
        Utils::WebTabData web(QStringLiteral("https://a.example.test/"));
        // Each tab is added at row 0 and pushes the earlier ones down: the session ends in row 0,
        // the web tab in row 1 and the plain tab in row 2.
        m_Tabs->addTab(tab(0), 0);
        m_Tabs->addTab(&web, 0);
        m_Tabs->addTab(&session, 0);
        const QHash<int, QByteArray> names = m_Tabs->roleNames();
        // The role numbers are written out here and not taken from the enum, so a shift in their
        // values fails the test.
        QCOMPARE(names.value(316), QByteArray("itemType"));
        QCOMPARE(names.value(366), QByteArray("tabData"));
        QCOMPARE(names.value(367), QByteArray("commsSessionUiData"));
        QCOMPARE(names.value(368), QByteArray("creationUiData"));
        QCOMPARE(names.value(369), QByteArray("webTabData"));

        auto object = [this](int row, int role) { return m_Tabs->index(row).data(role).value<QObject*>(); };
        QCOMPARE(m_Tabs->index(0).data(316).toInt(), int(TabbedCommunicationsModel::CommsSessionTab));
        QCOMPARE(object(0, 367), &session);
        QCOMPARE(m_Tabs->index(1).data(316).toInt(), int(TabbedCommunicationsModel::WebTab));
        QCOMPARE(object(1, 369), &web);
        // A tab answers only the role of its own kind; the general tabData role works for the web
        // tab too.
        QVERIFY(!object(1, 367));
        QCOMPARE(object(1, 366), &web);
        QCOMPARE(m_Tabs->getCommsSessionUiData(0), &session);
        QVERIFY(!m_Tabs->getCommsSessionUiData(1));
        // Row 3 is past the end and gives null, just like a row of another kind.
        QVERIFY(!m_Tabs->getCommsSessionUiData(3));
        QCOMPARE(m_Tabs->findTab(web.getId()), &web);
        QVERIFY(!m_Tabs->findTab(QUuid::createUuid()));

        TestSupport::LogTail log;
        // The plain tab is of no known kind, so it is reported as ErrorTab and logged, while the
        // row itself stays.
        QCOMPARE(m_Tabs->index(2).data(316).toInt(), int(TabbedCommunicationsModel::ErrorTab));
        QVERIFY(log.contains(QStringLiteral("Tab item type is not specified")));
        QVERIFY(!m_Tabs->index(2).data(Qt::DisplayRole).isValid());
    }

    void deletedTabLeavesNoRow()
    {
        addAll();
        // Deletes T3 while it is listed and current. The model drops the row by itself and row 0
        // becomes current; tab(2) is null from here on.
        m_Plain.back().reset();
        QCOMPARE(m_Tabs->rowCount(), 2);
        QCOMPARE(m_Tabs->currentTab(), tab(0));
    }

    void communicationsKeepTheirRows()
    {
        Models::CommunicationsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Utils::CommunicationSessionUiData first;
        Utils::CommunicationSessionUiData second;
        model.addCommunication(&first);
        model.addCommunication(&second);
        model.removeCommunication(&first);
        TestSupport::LogTail log;
        // The first removal worked, so the second finds no row. It fails its assertion, logs that
        // and leaves the other communication alone.
        model.removeCommunication(&first);
        QVERIFY(log.hasRecordEndingWith(QStringLiteral("row >= 0 failed. Returning from failed assertion")));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(Models::CommunicationsModel::CommsSessionUiDataRole).value<QObject*>(), &second);
        QCOMPARE(model.roleNames().value(367), QByteArray("commsSessionUiData"));
    }

private:
    // The pointer is only borrowed from m_Plain, and it is null once a test has reset that entry.
    TabData* tab(int i) const { return m_Plain.at(size_t(i)).get(); }

    // Expects an empty model. Each added tab becomes current, so T3 is the active one afterwards.
    void addAll()
    {
        for (int i = 0; i < 3; ++i)
            m_Tabs->addTab(tab(i), i);
    }

    // Reads the tabs through the model's own role and not from m_Plain, so the order is the one a
    // view would see.
    QList<TabData*> rows() const
    {
        QList<TabData*> tabs;
        for (int row = 0; row < m_Tabs->rowCount(); ++row)
            tabs << m_Tabs->index(row).data(TabbedCommunicationsModel::TabDataRole).value<TabData*>();
        return tabs;
    }

    QString titles() const
    {
        QStringList names;
        for (TabData* tab : rows())
            names << tab->getTitle();
        return names.join(QLatin1Char(' '));
    }

    // One flag for each row in model order, so a comparison also shows that no second tab has
    // stayed active.
    QList<bool> activeFlags() const
    {
        QList<bool> flags;
        for (TabData* tab : rows())
            flags << tab->isActiveTab();
        return flags;
    }

    std::unique_ptr<TabbedCommunicationsModel> m_Tabs;
    std::unique_ptr<QAbstractItemModelTester> m_Tester;
    // Declared last, so by default these tabs would be destroyed before the model; cleanup()
    // releases the model first.
    std::vector<std::unique_ptr<PlainTab>> m_Plain;
};

QTEST_MAIN(TestTabbedCommunicationsModel)
#include "tst_tabbed_communications_model.moc"
