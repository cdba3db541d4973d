// The Call Security menu over the service's classification model: one checkable entry per
// classification, check marks that follow the model without new entries, entries made again when
// rows come or go, and a menu that goes before its model.

#include "log_file.h"

#include "Utils/Menu/Contexts/call_security_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/controllers/security_classification_controller.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QtTest>

#include <memory>

using Utils::CallSecurityHandler;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Zelcor::Controllers::CallClassificationsModel;

namespace {

// Each entry as "text" or "[text]" when checked; a non-checkable entry is marked "!".
QStringList entries(const MenuModel& menu)
{
    QStringList result;
    for (const MenuItem* item : menu.getMenuItems()) {
        const QString text
            = item->isChecked() ? QLatin1Char('[') + item->getText() + QLatin1Char(']') : item->getText();
        result << (item->isCheckable() ? text : QLatin1Char('!') + text);
    }
    return result;
}

} // namespace

class TestCallSecurityHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    // The entries stand in model order with the current classification checked; a new current one
    // moves the check on the same entries. A name with "&" shows its "&" and is sent back as it is.
    void entriesFollowTheModel()
    {
        CallClassificationsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setStringList({ "Public", "R&D only", "Secret" });
        QVERIFY(model.setCurrent("R&D only"));
        MenuModel menu(nullptr, -1);
        new CallSecurityHandler(&menu, &model, &menu);
        QCOMPARE(entries(menu), QStringList({ "Public", "[R&&D only]", "Secret" }));
        QCOMPARE(menu.getItemAt(1)->getData().toString(), QStringLiteral("R&D only"));

        const QList<MenuItem*> before = menu.getMenuItems();
        QVERIFY(model.setCurrent("Secret"));
        QCOMPARE(entries(menu), QStringList({ "Public", "R&&D only", "[Secret]" }));
        QCOMPARE(menu.getMenuItems(), before);

        // A classification the model does not hold changes nothing.
        QVERIFY(!model.setCurrent("Top"));
        QCOMPARE(entries(menu), QStringList({ "Public", "R&&D only", "[Secret]" }));
    }

    // A reset, and rows inserted or removed without one, make the entries again; an empty model
    // leaves the menu empty.
    void rowsThatComeOrGoRebuildTheEntries()
    {
        CallClassificationsModel model;
        model.setStringList({ "Public", "Secret" });
        model.setCurrent("Public");
        MenuModel menu(nullptr, -1);
        new CallSecurityHandler(&menu, &model, &menu);
        QCOMPARE(menu.rowCount(), 2);

        model.setStringList({ "Public", "Internal", "Secret" });
        QCOMPARE(entries(menu), QStringList({ "[Public]", "Internal", "Secret" }));

        QVERIFY(model.insertRows(1, 1));
        model.setData(model.index(1), QStringLiteral("Restricted"));
        QCOMPARE(entries(menu), QStringList({ "[Public]", "Restricted", "Internal", "Secret" }));

        QVERIFY(model.removeRows(0, 2));
        QCOMPARE(entries(menu), QStringList({ "Internal", "Secret" }));

        model.setStringList({});
        QCOMPARE(menu.rowCount(), 0);
    }

    // The menu goes with the session's window while the model stays with the service.
    void modelChangesAfterTheMenuHasGone()
    {
        CallClassificationsModel model;
        model.setStringList({ "Public", "Secret" });
        auto* menu = new MenuModel(nullptr, -1);
        QPointer<CallSecurityHandler> handler = new CallSecurityHandler(menu, &model, nullptr);
        delete menu;
        m_Log->mark();
        QVERIFY(model.setCurrent("Secret"));
        model.setStringList({ "Public" });
        QVERIFY(m_Log->contains("m_Menu failed"));
        delete handler;
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

QTEST_MAIN(TestCallSecurityHandler)
#include "tst_call_security_handler.moc"
