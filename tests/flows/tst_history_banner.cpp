// The "Error retrieving history" banner of the main window comes only from a real failure to get
// the server's call logs: not at sign-in while the interface to them still connects, also when
// the call history is the view the user left last time, and it does come when the logs fail.

#include "application_test.h"
#include "session_fixture.h"

#include "Models/error_info_model.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/setting/settings.h"

#include <QPointer>
#include <QtTest>

using namespace SessionRoad;
using Models::ErrorInfoModel;

namespace {
const QString banner = QStringLiteral("Error retrieving history");

// Gives the display text of column 0 for each row, top to bottom, and an empty list for a model
// without rows.
QStringList titles(const QAbstractItemModel* model)
{
    QStringList found;
    for (int row = 0; row < model->rowCount(); ++row)
        found << model->index(row, 0).data().toString();
    return found;
}
} // namespace

// The slots run in declaration order and share one application: the rows of noBannerAtSignIn each
// sign in anew, and aRealFailureRaisesIt works in the session the last row leaves open.
class TestHistoryBanner : public QObject
{
    Q_OBJECT
public:
    explicit TestHistoryBanner(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
    }

    // Runs after each data row too. Nothing here empties the list, so one warning also fails the
    // rows and tests that follow.
    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    void noBannerAtSignIn_data()
    {
        QTest::addColumn<QString>("lastView");
        QTest::newRow("contacts last") << "contacts";
        QTest::newRow("call history last") << "history";
    }
    void noBannerAtSignIn()
    {
        QFETCH(QString, lastView);
        // The second row finds the first row's main window still there and has to leave that
        // session first.
        if (m_App->mainWindow())
            QVERIFY(signOut(m_App));
        // Stored between sign-out and sign-in, so that the value is in place before the next main
        // window appears.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::LastLeftPaneView, lastView);
        QVERIFY(waitForSignedOut(m_App));
        Zelcor::LoginHandler* handler = loginHandler(m_App);
        handler->setUsername(QStringLiteral("demo"));
        handler->setPassword(QStringLiteral("demo"));
        // Only starts the sign-in; the wait below begins at once, so it can look at the window
        // while the session is still connecting.
        handler->beginSignin();
        // Every banner the window raises, from the moment it has its error model.
        QStringList raised;
        // Becomes null when its model is destroyed, so a new model at the same address still
        // counts as new.
        QPointer<ErrorInfoModel> watched;
        QMetaObject::Connection watching;
        QVERIFY(QTest::qWaitFor(
            [&] {
                ErrorInfoModel* errors = m_App->mainWindow() ? m_App->mainWindow()->errorInfoModel() : nullptr;
                if (errors && errors != watched) {
                    watched = errors;
                    // Rows already present emit no more signals, so they are read here, before
                    // connecting.
                    raised << titles(errors);
                    disconnect(watching);
                    // Records each banner as it comes, so one that is removed again before the
                    // check still counts. Both ends are included: first 2 and last 3 add rows 2
                    // and 3.
                    watching = connect(errors, &QAbstractItemModel::rowsInserted, this,
                        [&raised, errors](const QModelIndex&, int first, int last) {
                            for (int row = first; row <= last; ++row)
                                raised << errors->index(row, 0).data().toString();
                        });
                }
                const Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
                return m_App->mainWindow() && m_App->mainWindow()->isVisible() && session && session->getQviSession()
                    && session->getQviSession()->getState() == Zelcor::Sessions::SubSession::Connected;
            },
            20000));
        m_App->mainWindow()->showCallHistory();
        // Keeps the event loop running, so a banner that follows the switch of view is still
        // recorded.
        QTest::qWait(300);
        disconnect(watching);
        QVERIFY2(!raised.contains(banner), qPrintable(raised.join(" | ")));
    }

    void aRealFailureRaisesIt()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
        QVERIFY(session && session->qviCallHistory());
        ErrorInfoModel* errors = m_App->mainWindow()->errorInfoModel();
        // The state is set by hand before the fetch, which then has to fail; back at Connected, a
        // second fetch has to take the banner away.
        session->getQviSession()->setState(Zelcor::Sessions::SubSession::Reconnecting);
        session->qviCallHistory()->fetchCallLogs();
        QTRY_VERIFY(titles(errors).contains(banner));
        session->getQviSession()->setState(Zelcor::Sessions::SubSession::Connected);
        session->qviCallHistory()->fetchCallLogs();
        QTRY_VERIFY(!titles(errors).contains(banner));
    }

private:
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestHistoryBanner, SessionRoadApplication>(argc, argv);
}

#include "tst_history_banner.moc"
