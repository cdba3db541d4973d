// The automatic-update window: its document, its texts per offer and the answers it reports.

#include "libqml/components/auto_update_request_dialog.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using QML::AutoUpdateRequestDialog;

// Each test makes its own window; the constructor takes mandatory, downloaded and by-menu flags,
// then true for an offer or false for the status window. A window that is finished deletes itself
// through a deferred deletion, so tests hold it in a QPointer, flush those deletions and expect
// null.
class TestAutoUpdateRequestDialog : public QObject
{
    Q_OBJECT

private:
    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, with the
    // item's name as message, but its remaining lines still run.
    static void click(AutoUpdateRequestDialog* window, const char* name)
    {
        QVERIFY2(TestSupport::click(TestSupport::findItem(window, QLatin1String(name))), name);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationVersion(QStringLiteral("22.5.2.99"));
    }

    // Decline and skip buttons, texts and the fixed size for each kind of offer; no QML warning.
    void offerTexts_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("decline");
        QTest::addColumn<bool>("skipVisible");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("windowTitle");
        // The downloaded flag decides between "download" and "install" in the title and picks the
        // accept button's text; the mandatory flag decides the decline text and the window title.
        QTest::newRow("mandatory, to download")
            << true << false << false << "Quit" << false << "A new mandatory update is ready to download."
            << "Download and Install"
            << "Mandatory Update Available";
        QTest::newRow("mandatory, downloaded")
            << true << true << false << "Quit" << false << "A new mandatory update is ready to install."
            << "Update Now"
            << "Mandatory Update Available";
        // The only row with a skip button: skipping is offered just for an optional update found
        // by the automatic check.
        QTest::newRow("optional, automatic check")
            << false << true << false << "Remind Me Later" << true << "A new update is ready to install."
            << "Update Now"
            << "Update Available";
        // Differs from the row above in the menu flag alone, which turns "Remind Me Later" into
        // "Close" and removes the skip button.
        QTest::newRow("optional, from the menu")
            << false << true << true << "Close" << false << "A new update is ready to install."
            << "Update Now"
            << "Update Available";
    }
    void offerTexts()
    {
        QFETCH(bool, mandatory);
        QFETCH(bool, downloaded);
        QFETCH(bool, byMenu);
        QFETCH(QString, decline);
        QFETCH(bool, skipVisible);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(QString, windowTitle);
        // The engine is declared first and so destroyed last, after the guard and after the window
        // deleted at the end of the test.
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        QPointer<AutoUpdateRequestDialog> window = new AutoUpdateRequestDialog(mandatory, downloaded, byMenu, true);
        window->showAndActivate();
        // The root object is null when the document fails to load, so this stops the test before
        // items are looked up in an empty scene.
        QVERIFY(window->rootObject());
        QCOMPARE(TestSupport::findItem(window, "declineButton")->property("text").toString(), decline);
        QCOMPARE(TestSupport::findItem(window, "skipButton")->isVisible(), skipVisible);
        QCOMPARE(window->contentTextTitle(), title);
        QCOMPARE(TestSupport::findItem(window, "acceptButton")->property("text").toString(), button);
        QCOMPARE(window->title(), windowTitle);
        // A mandatory offer blocks the application's other windows until it is answered; an
        // optional one leaves them usable.
        QCOMPARE(window->modality(), mandatory ? Qt::ApplicationModal : Qt::NonModal);
        // Only the offer opened from the menu has no body text. For that row the right side is
        // true, so the text must be empty; for the other three it is false.
        QCOMPARE(window->contentText().isEmpty(), !mandatory && byMenu);
        QVERIFY(!TestSupport::findItem(window, "progressBar")->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
        delete window.data();
    }

    // A mandatory package still to fetch: the window stays, turns into the progress view and
    // follows the progress, -1 making the bar indeterminate.
    void mandatoryDownloadShowsProgress()
    {
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        QPointer<AutoUpdateRequestDialog> window = new AutoUpdateRequestDialog(true, false, false, true);
        window->showAndActivate();
        QSignalSpy mandatoryAccepted(window.data(), &AutoUpdateRequestDialog::mandatoryUpdateAccepted);
        QSignalSpy accepted(window.data(), &AutoUpdateRequestDialog::accepted);
        QSignalSpy rejected(window.data(), &AutoUpdateRequestDialog::rejected);
        click(window, "acceptButton");
        // A mandatory package that is not yet downloaded has a signal of its own; accepted() stays
        // silent because the window has to remain for the progress view.
        QCOMPARE(mandatoryAccepted.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(window && window->isVisible());

        // The test plays the part of the downloader from here on, calling what the window offers
        // for showing progress and reporting failure.
        window->showDownloadProgressBar(true);
        QCOMPARE(window->title(), QStringLiteral("Updating Velmora"));
        QCOMPARE(window->contentTextTitle(), QStringLiteral("Downloading..."));
        QVERIFY(window->contentText().isEmpty());
        QQuickItem* bar = TestSupport::findItem(window, "progressBar");
        QVERIFY(bar->isVisible());
        QVERIFY(!TestSupport::findItem(window, "buttonRow")->isVisible());
        window->setDownloadProgress(40);
        // Progress comes in as a percentage and the bar takes a fraction, so 40 becomes 0.4.
        QCOMPARE(bar->property("value").toDouble(), 0.4);
        QCOMPARE(bar->property("indeterminate").toBool(), false);
        window->setDownloadProgress(-1);
        QCOMPARE(bar->property("indeterminate").toBool(), true);
        // Going from -1 back to 0 checks that a known progress clears the indeterminate state
        // again, even when nothing has been downloaded.
        window->setDownloadProgress(0);
        QCOMPARE(bar->property("value").toDouble(), 0.0);
        QCOMPARE(bar->property("indeterminate").toBool(), false);

        window->downloadFailed();
        // deleteLater() takes effect only when its event is delivered. Asking for DeferredDelete
        // events by type delivers them now, without a return to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // A failed download closes the window without counting as a refusal by the user.
        QCOMPARE(rejected.count(), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Close, decline, skip and accept of an optional window each report exactly one answer.
    void optionalAnswers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expect_accepted");
        QTest::addColumn<int>("expect_rejected");
        QTest::addColumn<int>("expect_skipped");
        // "close" is not an item name but selects window->close() in the test; the other rows name
        // the button to click.
        QTest::newRow("close button") << "close" << 0 << 1 << 0;
        QTest::newRow("remind me later") << "declineButton" << 0 << 1 << 0;
        QTest::newRow("skip") << "skipButton" << 0 << 0 << 1;
        QTest::newRow("update now") << "acceptButton" << 1 << 0 << 0;
    }
    void optionalAnswers()
    {
        QFETCH(QString, action);
        QFETCH(int, expect_accepted);
        QFETCH(int, expect_rejected);
        QFETCH(int, expect_skipped);
        TestSupport::SharedQmlEngineScope engine;
        // Optional, already downloaded and found by the automatic check: the one kind of offer
        // that shows all three buttons.
        QPointer<AutoUpdateRequestDialog> window = new AutoUpdateRequestDialog(false, true, false, true);
        window->showAndActivate();
        QSignalSpy accepted(window.data(), &AutoUpdateRequestDialog::accepted);
        QSignalSpy rejected(window.data(), &AutoUpdateRequestDialog::rejected);
        QSignalSpy skipped(window.data(), &AutoUpdateRequestDialog::skipThisVersionUpdate);
        // The text made by qPrintable() lives until the end of the full call, long enough for
        // click() to use the pointer.
        if (action == QLatin1String("close"))
            window->close();
        else
            click(window, qPrintable(action));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The spies are separate objects, so their counts can still be read after the window is
        // gone. For "skip" they are 0, 0 and 1: skipping is not also reported as a refusal.
        QCOMPARE(accepted.count(), expect_accepted);
        QCOMPARE(rejected.count(), expect_rejected);
        QCOMPARE(skipped.count(), expect_skipped);
    }

    // Declining a mandatory offer reports one refusal, not one for the button and one for the close.
    void mandatoryQuitRejectsOnce()
    {
        TestSupport::SharedQmlEngineScope engine;
        QPointer<AutoUpdateRequestDialog> window = new AutoUpdateRequestDialog(true, true, false, true);
        window->showAndActivate();
        QSignalSpy rejected(window.data(), &AutoUpdateRequestDialog::rejected);
        click(window, "declineButton");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The decline button also closes the window, and closing alone reports a refusal for an
        // optional offer, so a count of 2 would mean both paths had reported.
        QCOMPARE(rejected.count(), 1);
    }

    // The "Update Status" window: only OK, the running version named, no answer reported.
    void statusWindow()
    {
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        // With the last flag false the window makes no offer, and the accept button serves as OK.
        QPointer<AutoUpdateRequestDialog> window = new AutoUpdateRequestDialog(false, false, false, false);
        window->showAndActivate();
        QCOMPARE(window->title(), QStringLiteral("Update Status"));
        QCOMPARE(window->contentTextTitle(), QStringLiteral("You're up-to-date."));
        QCOMPARE(window->contentText(), QStringLiteral("Velmora version 22.5.2.99 is the latest version."));
        QVERIFY(!TestSupport::findItem(window, "declineButton")->isVisible());
        QVERIFY(!TestSupport::findItem(window, "skipButton")->isVisible());
        QCOMPARE(TestSupport::findItem(window, "acceptButton")->property("text").toString(), QStringLiteral("OK"));
        QSignalSpy accepted(window.data(), &AutoUpdateRequestDialog::accepted);
        QSignalSpy rejected(window.data(), &AutoUpdateRequestDialog::rejected);
        click(window, "acceptButton");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // Counts cannot be negative, so a sum of 0 shows that neither signal was sent.
        QCOMPARE(accepted.count() + rejected.count(), 0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestAutoUpdateRequestDialog)
#include "tst_auto_update_request_dialog.moc"
