// The main window's list of active communications: one row per communication with its name as
// plain text, a click that selects it, and a right click that opens the communication's popup.

#include "kelo_build_paths.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QQuickItem>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The host document is read from the source tree, through a path the build defines, and not from
// the compiled resources.
const QString Documents = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/windows/MainWindow/documents/");
// Lies above Qt::UserRole (256), so it can't clash with Qt's own roles. The rows' data and the
// role names must both use it.
const int SessionRole = 340;

// Stands in for the menu handler and the selection: records what the list asks of them.
class Recorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex MEMBER currentIndex NOTIFY currentIndexChanged)
public:
    int currentIndex = -1;
    QList<int> selected;
    int popups = 0;

    // Writing the member from C++ doesn't notify by itself, so the signal is emitted by hand for
    // QML bindings on currentIndex. The second argument is ignored.
    Q_INVOKABLE void select(int index, int)
    {
        selected << index;
        currentIndex = index;
        emit currentIndexChanged();
    }
    // Counts only requests that don't come from the "more" button, which is how a right click is
    // expected to arrive.
    Q_INVOKABLE void showActiveCommsPopupMenu(bool moreButtonClicked, QPoint)
    {
        if (!moreButtonClicked)
            ++popups;
    }

signals:
    void currentIndexChanged();
};

// The properties are CONSTANT, so bindings can read them without a notify signal.
class SessionStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sessionId MEMBER sessionId CONSTANT)
    Q_PROPERTY(bool canInvite MEMBER canInvite CONSTANT)
public:
    int sessionId = 7;
    bool canInvite = false;
};

} // namespace

class TestActiveCommsList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void rowsSelectAndOpenThePopup()
    {
        TestSupport::QmlWarningGuard guard;
        QStandardItemModel model;
        model.setItemRoleNames({ { Qt::DisplayRole, "name" }, { SessionRole, "session" } });
        SessionStub first;
        SessionStub second;
        for (SessionStub* session : { &first, &second }) {
            // The markup in the first name is there for the plain-text check further down.
            auto* row = new QStandardItem(session == &first ? QStringLiteral("<b>Alice</b>") : QStringLiteral("Bruno"));
            // The model takes over the row but not the session, which stays on the stack. It is
            // stored as QObject* so that QML can read its properties.
            row->setData(QVariant::fromValue<QObject*>(session), SessionRole);
            model.appendRow(row);
        }
        Recorder recorder;

        // Declared after the model, the sessions and the recorder, so it is destroyed before the
        // objects its QML refers to.
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("activeModel"), &model);
        window.setContextProperty(QStringLiteral("popupRecorder"), &recorder);
        // One recorder plays both parts, so a single object holds the selections and the popups.
        window.setContextProperty(QStringLiteral("activeSelection"), &recorder);
        QVERIFY(window.loadDocument(Documents + QStringLiteral("ActiveCommsListHost.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* list = TestSupport::findItem(&window, QStringLiteral("activeCommsList"));
        QVERIFY(list && list->isVisible());
        QTRY_COMPARE(TestSupport::findVisibleItems(list, QStringLiteral("activeCommsRowMouseArea")).size(), 2);
        const QList<QQuickItem*> rows = TestSupport::findVisibleItems(list, QStringLiteral("activeCommsRowMouseArea"));

        QVERIFY(TestSupport::click(rows.at(1)));
        QCOMPARE(recorder.selected, QList<int>({ 1 }));
        QCOMPARE(recorder.popups, 0);

        // A right click on another row selects it first, then opens its popup.
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, TestSupport::centre(rows.at(0)));
        QCOMPARE(recorder.selected, QList<int>({ 1, 0 }));
        QCOMPARE(recorder.popups, 1);

        // A name is shown as it is, never as markup.
        QQuickItem* firstRow = rows.at(0)->parentItem();
        bool plainName = false;
        // Children without a text property give an empty string and simply don't match.
        for (QQuickItem* child : firstRow->childItems())
            plainName = plainName || child->property("text").toString() == QLatin1String("<b>Alice</b>");
        QVERIFY(plainName);

        // An empty model has to hide the whole list. The warnings are checked after this, so
        // removing the rows is covered too.
        model.removeRows(0, 2);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestActiveCommsList)
#include "tst_active_comms_list.moc"
