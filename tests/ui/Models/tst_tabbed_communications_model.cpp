// The communications area's tabs: a tab added goes first and becomes current, removing the
// current tab makes the first one current, a session tab follows its show mode, a tab deleted
// without being removed leaves no row, and the model of all communications keeps its rows exact.

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/web_tab_data.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using Models::TabbedCommunicationsModel;
using Utils::CommsUIDefs;

class TestTabbedCommunicationsModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Tabs = std::make_unique<TabbedCommunicationsModel>();
        m_Tester = std::make_unique<QAbstractItemModelTester>(
            m_Tabs.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        m_Tester.reset();
        m_Tabs.reset();
    }

    void addedTabsGoFirstAndBecomeCurrent()
    {
        Utils::WebTabData first(QStringLiteral("https://a.example.test/"));
        Utils::WebTabData second(QStringLiteral("https://b.example.test/"));
        m_Tabs->addTab(&first, 0);
        m_Tabs->addTab(&second, 0);
        QCOMPARE(rows(), (QList<QObject*> { &second, &first }));
        QCOMPARE(m_Tabs->currentTab(), &second);
        QVERIFY(second.isActiveTab() && !first.isActiveTab());
        QCOMPARE(m_Tabs->getTab(first.getId()), &first);
        QVERIFY(!m_Tabs->getTab(QUuid::createUuid()));

        // A tab present already is refused.
        m_Tabs->addTab(&first, 0);
        QCOMPARE(m_Tabs->rowCount(), 2);

        m_Tabs->setCurrentTab(&first, true);
        QCOMPARE(rows(), (QList<QObject*> { &first, &second }));
        QCOMPARE(m_Tabs->currentIndex(), 0);

        m_Tabs->removeTab(&first);
        QCOMPARE(m_Tabs->currentTab(), &second);
        QVERIFY(second.isActiveTab());
        m_Tabs->removeTab(&second);
        QVERIFY(!m_Tabs->currentTab());
        QCOMPARE(m_Tabs->currentIndex(), -1);
    }

    void sessionTabFollowsItsShowMode()
    {
        Utils::CommunicationSessionUiData uiData;
        connect(
            &uiData, &Utils::TabData::uiShowModeChanged, m_Tabs.get(), &TabbedCommunicationsModel::onUiShowModeChanged);
        uiData.setUiShowMode(CommsUIDefs::ShownInTab);
        QCOMPARE(rows(), QList<QObject*> { &uiData });
        QCOMPARE(m_Tabs->index(0).data(TabbedCommunicationsModel::CommsSessionUiDataRole).value<QObject*>(), &uiData);
        uiData.setUiShowMode(CommsUIDefs::ShownInWindow);
        QVERIFY(rows().isEmpty());
    }

    void deletedTabLeavesNoRow()
    {
        auto* tab = new Utils::WebTabData(QStringLiteral("https://a.example.test/"));
        m_Tabs->addTab(tab, 0);
        delete tab;
        QCOMPARE(m_Tabs->rowCount(), 0);
        QVERIFY(!m_Tabs->currentTab());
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
        model.removeCommunication(&first);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(Models::CommunicationsModel::CommsSessionUiDataRole).value<QObject*>(), &second);
        QCOMPARE(model.roleNames().value(Models::CommunicationsModel::CommsSessionUiDataRole),
            QByteArray("commsSessionUiData"));
    }

private:
    QList<QObject*> rows() const
    {
        QList<QObject*> objects;
        for (int row = 0; row < m_Tabs->rowCount(); ++row)
            objects << m_Tabs->index(row).data(TabbedCommunicationsModel::CommsSessionUiDataRole).value<QObject*>();
        return objects;
    }

    std::unique_ptr<TabbedCommunicationsModel> m_Tabs;
    std::unique_ptr<QAbstractItemModelTester> m_Tester;
};

QTEST_MAIN(TestTabbedCommunicationsModel)
#include "tst_tabbed_communications_model.moc"
