/*
 * Checks the assertion macros and the function name shortener of the logging code. The small
 * functions ahead of the test class put a macro where its expansion could go wrong and turn the
 * path taken into a number, which the data rows then compare. The record test calls the same
 * functions with failing input and reads what they logged from the captured stderr.
 */
#include "Utils/app_logging.h"
#include "stderr_capture.h"

#include <QtTest>

namespace {

// Each assertion as the body of an if that has an else: the else must stay with the outer if.
int returnValueInIf(bool outer, bool condition)
{
    // Gives 2 for the else, 3 when the assertion holds and 1 when it fails, so the result alone
    // tells the path.
    if (outer)
        ASSERT_RETURN_VALUE(condition, 1);
    else
        return 2;
    return 3;
}

int returnInIf(bool outer, bool condition)
{
    int result = 0;
    // The macro returns without a value, so it runs in a lambda: a failure leaves only the lambda,
    // and result stays 0 because the step that turns 0 into 3 is skipped.
    [&] {
        if (outer)
            ASSERT_RETURN(condition);
        else
            result = 2;
        if (result == 0)
            result = 3;
    }();
    return result;
}

int loopStepsInIf(bool outer, bool condition, bool breaking)
{
    int steps = 0;
    for (int i = 0; i < 2; ++i) {
        // With outer false both rounds add 10 and 1, which gives 22. A holding assertion gives 2,
        // and a failing one leaves the round before ++steps, which gives 0.
        if (outer && breaking)
            ASSERT_BREAK(condition);
        else if (outer)
            ASSERT_CONTINUE(condition);
        else
            steps += 10;
        ++steps;
    }
    return steps;
}

// A record that names the condition otherwise, with and without a return value.
int recordedReturn(const QObject* object)
{
    ASSERT_RETURN_LOGGING(object, "getObject() failed. break with failed assertion", -1);
    return 1;
}

void recordedVoidReturn(const QObject* object, int& reached)
{
    ASSERT_RETURN_LOGGING(object, "getObject() failed. break with failed assertion");
    reached = 1;
}

} // namespace

class TestAppLogging : public QObject
{
    Q_OBJECT
private slots:
    // The captures read stderr, so the log has to be mirrored there before the first test runs.
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }

    void functionName_data()
    {
        QTest::addColumn<QByteArray>("pretty");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("member") << QByteArray("bool Application::initialize()")
                                << QByteArray("Application::initialize");
        QTest::newRow("namespaced") << QByteArray("void QML::Window::loadQML(const QUrl&, bool)")
                                    << QByteArray("Window::loadQML");
        // The space and comma inside the angle brackets belong to the return type and must not be
        // taken for the start of the name.
        QTest::newRow("template return") << QByteArray("QMap<int, QString> Utils::A::b(int) const")
                                         << QByteArray("A::b");
        QTest::newRow("free function") << QByteArray("int main(int, char**)") << QByteArray("main");
        // How clang writes a function of an anonymous namespace and a lambda.
        QTest::newRow("anonymous namespace")
            << QByteArray("int (anonymous namespace)::count(const QObject *)") << QByteArray("{anonymous}::count");
        QTest::newRow("lambda") << QByteArray("auto Utils::A::b()::(anonymous class)::operator()() const")
                                << QByteArray("{lambda}::operator()");
    }
    void functionName()
    {
        QFETCH(QByteArray, pretty);
        QFETCH(QByteArray, expected);
        QCOMPARE(Utils::Logging::functionName(pretty.constData()), expected);
    }

    void assertionInsideIfElse_data()
    {
        QTest::addColumn<bool>("outer");
        QTest::addColumn<bool>("condition");
        QTest::addColumn<int>("returned");
        QTest::addColumn<int>("afterReturn");
        QTest::addColumn<int>("continued");
        QTest::addColumn<int>("broken");
        QTest::newRow("outer false takes the else") << false << false << 2 << 2 << 22 << 22;
        QTest::newRow("assertion holds") << true << true << 3 << 3 << 2 << 2;
        QTest::newRow("assertion fails") << true << false << 1 << 0 << 0 << 0;
    }
    void assertionInsideIfElse()
    {
        QFETCH(bool, outer);
        QFETCH(bool, condition);
        QFETCH(int, returned);
        QFETCH(int, afterReturn);
        QFETCH(int, continued);
        QFETCH(int, broken);
        QCOMPARE(returnValueInIf(outer, condition), returned);
        QCOMPARE(returnInIf(outer, condition), afterReturn);
        QCOMPARE(loopStepsInIf(outer, condition, false), continued);
        QCOMPARE(loopStepsInIf(outer, condition, true), broken);
    }

    // The precondition macros write their record through one macro: the usual records and a
    // site's own, each once, at error level in the function's name, and the function left.
    void preconditionRecord()
    {
        QObject object;
        int reached = 0;
        QByteArray log;
        {
            // The capture lives only in this block; its text is copied to log, which outlives it
            // for the checks below.
            TestSupport::StderrCapture capture;
            QCOMPARE(recordedReturn(&object), 1);
            recordedVoidReturn(&object, reached);
            QCOMPARE(reached, 1);
            QVERIFY(capture.text().isEmpty());
            // Set back to 0 so that the check after the block proves the null call left before its
            // assignment.
            reached = 0;
            QCOMPARE(recordedReturn(nullptr), -1);
            recordedVoidReturn(nullptr, reached);
            QCOMPARE(returnValueInIf(true, false), 1);
            log = capture.text();
        }
        QCOMPARE(reached, 0);
        // One record comes from each of the two null calls; the failure in returnValueInIf has its
        // own text and is not counted here.
        QCOMPARE(log.count("getObject() failed. break with failed assertion"), 2);
        // Neither function name contains the other, so these two checks need a record from each
        // function.
        QVERIFY2(log.contains("recordedReturn"), log.constData());
        QVERIFY2(log.contains("recordedVoidReturn"), log.constData());
        QVERIFY2(log.contains("condition failed. Returning from failed assertion with return value"), log.constData());
    }
};

QTEST_GUILESS_MAIN(TestAppLogging)
#include "tst_app_logging.moc"
