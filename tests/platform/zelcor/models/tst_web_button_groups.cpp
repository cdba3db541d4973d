// The list of the configured web buttons: only buttons the configuration offers are rows, each
// with its index and address, and a button that goes away leaves the list.

#include "zelcor/configuration/config.h"
#include "zelcor/models/web_button_groups.h"
#include "zelcor/services/web_button_handler.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using Zelcor::Configuration::Config;
using Zelcor::Models::WebButtonGroups;
using Zelcor::Services::WebButtonHandler;

// The handlers need only a configuration here; session and contacts are passed as null, so no
// simulated server is involved.
class TestWebButtonGroups : public QObject
{
    Q_OBJECT

private slots:
    void listsTheOfferedButtons()
    {
        // Buttons 1 and 3 are offered, 2 and 4 are not.
        Config config;
        // Indexes count from zero, so 0 and 2 are buttons 1 and 3.
        for (int i : { 0, 2 }) {
            config.setValue(Config::getWebButtonEnabledKey(i), true);
            // The blanks around the address are deliberate input: the row must give it trimmed, as
            // the ConfigUrlRole check shows.
            config.setValue(
                Zelcor::Configuration::Ids::WebLink1Url + i, QStringLiteral(" https://pages.test/%1 ").arg(i));
        }
        // Owned one by one, so that a single handler can be destroyed while the model still lists
        // the others.
        std::vector<std::unique_ptr<WebButtonHandler>> handlers;
        QList<WebButtonHandler*> buttons;
        for (int i = 0; i < 4; ++i) {
            handlers.push_back(std::make_unique<WebButtonHandler>(
                nullptr, &config, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(), "en", i));
            buttons << handlers.back().get();
        }
        // A null entry in the list must be skipped and must not become a row.
        buttons << nullptr;

        WebButtonGroups groups;
        QAbstractItemModelTester tester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        groups.setButtons(buttons);
        QCOMPARE(groups.rowCount(), 2);
        QCOMPARE(groups.index(0).data(WebButtonGroups::ButtonIndexRole).toInt(), 0);
        // The role gives the configured index, not the row: row 1 holds button index 2.
        QCOMPARE(groups.index(1).data(WebButtonGroups::ButtonIndexRole).toInt(), 2);
        QCOMPARE(
            groups.index(1).data(WebButtonGroups::ConfigUrlRole).toString(), QStringLiteral("https://pages.test/2"));
        QVERIFY(groups.index(1).data(WebButtonGroups::ReadyRole).toBool());
        QVERIFY(groups.roleNames().values().contains("links"));

        QSignalSpy removed(&groups, &QAbstractItemModel::rowsRemoved);
        // Destroying the handler is all it takes; the model drops the row by itself, before the
        // next line runs.
        handlers.at(0).reset();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(groups.rowCount(), 1);
        QCOMPARE(groups.index(0).data(WebButtonGroups::ButtonIndexRole).toInt(), 2);

        // A new list replaces the old one whole.
        groups.setButtons({});
        QCOMPARE(groups.rowCount(), 0);
        handlers.at(2).reset();
        // The count is still 1: a handler that has left the list no longer touches the model when
        // it is destroyed.
        QCOMPARE(removed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWebButtonGroups)
#include "tst_web_button_groups.moc"
