// Dialogs in the signed-in program stand in front of the window they belong to: transient for it,
// centred on it, and a second dialog of the same window a step aside instead of over the first.

#include "application_test.h"
#include "message_boxes.h"
#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/windowmanager.h"
#include "libqml/components/auto_update_request_dialog.h"

#include <QPointer>
#include <QWindow>
#include <QtTest>

using namespace SessionRoad;

namespace {

// How far `dialog` stands from where it belongs: centred on `owner`, as far as the screen allows.
int offCentre(const QRect& dialog, const QWindow* owner)
{
    return (dialog.topLeft() - Utils::WindowManager::centredOver(owner, dialog.size())).manhattanLength();
}

} // namespace

class TestDialogsInFront : public QObject
{
    Q_OBJECT
public:
    explicit TestDialogsInFront(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        QML::MainWindow* window = m_App->mainWindow();
        // Away from the screen's centre, so a box centred on the screen is told from one on the window.
        window->setFramePosition(QPoint(200, 20));
        QTRY_VERIFY(window->isExposed());
    }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    void init()
    {
        // The user works in the main window.
        m_App->mainWindow()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_App->mainWindow());
    }

    void aTabsCloseQuestionStandsOnItsWindow()
    {
        QPointer<Utils::CreationUiData> tab
            = m_App->commsWindowManager()->createUiDataForCreationUi(Models::CreationUiModes::NewContact);
        QVERIFY(!tab->closeUi());
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Close Tab"))) && box->isVisible());
        QVERIFY(box->windowHandle());
        QCOMPARE(box->windowHandle()->transientParent(), m_App->mainWindow());
        QVERIFY2(offCentre(box->frameGeometry(), m_App->mainWindow()) < 30,
            qPrintable(QStringLiteral("box at %1,%2").arg(box->x()).arg(box->y())));

        // Another box of the same window does not hide the first.
        Dialogs::MessageWindow* second = Dialogs::MessageWindow::showMessage(
            QStringLiteral("Second"), QStringLiteral("Another question"), false, QDialogButtonBox::Ok);
        // Asked on behalf of the main window, while the first box has the focus.
        second->setOwnerWindow(m_App->mainWindow());
        QTRY_VERIFY(second->isVisible());
        QCOMPARE(second->windowHandle()->transientParent(), m_App->mainWindow());
        QVERIFY(second->pos() != box->pos());

        QVERIFY(TestSupport::clickButton(second, QDialogButtonBox::Ok));
        QVERIFY(TestSupport::clickButton(box, QStringLiteral("Close Tab")));
        QTRY_VERIFY(!tab);
    }

    void theUpdateStatusStandsOnTheMainWindow()
    {
        QPointer<QML::AutoUpdateRequestDialog> status = new QML::AutoUpdateRequestDialog(false, false, false, false);
        status->showAndActivate();
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->transientParent(), m_App->mainWindow());
        QVERIFY2(offCentre(status->frameGeometry(), m_App->mainWindow()) < 30,
            qPrintable(QStringLiteral("status at %1,%2").arg(status->x()).arg(status->y())));
        status->close();
        delete status.data();
    }

private:
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestDialogsInFront, SessionRoadApplication>(argc, argv);
}

#include "tst_dialogs_in_front.moc"
