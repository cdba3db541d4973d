#include "Utils/app_logging.h"

#include <QtTest>

namespace {

// Each assertion as the body of an if that has an else: the else must stay with the outer if.
int returnValueInIf(bool outer, bool condition)
{
    if (outer)
        ASSERT_RETURN_VALUE(condition, 1);
    else
        return 2;
    return 3;
}

int returnInIf(bool outer, bool condition)
{
    int result = 0;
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

} // namespace

class TestAppLogging : public QObject
{
    Q_OBJECT
private slots:
    void functionName_data()
    {
        QTest::addColumn<QByteArray>("pretty");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("member") << QByteArray("bool Application::initialize()")
                                << QByteArray("Application::initialize");
        QTest::newRow("namespaced") << QByteArray("void QML::Window::loadQML(const QUrl&, bool)")
                                    << QByteArray("Window::loadQML");
        QTest::newRow("template return") << QByteArray("QMap<int, QString> Utils::A::b(int) const")
                                         << QByteArray("A::b");
        QTest::newRow("free function") << QByteArray("int main(int, char**)") << QByteArray("main");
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
};

QTEST_GUILESS_MAIN(TestAppLogging)
#include "tst_app_logging.moc"
