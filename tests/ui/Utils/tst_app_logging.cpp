#include "Utils/app_logging.h"

#include <QtTest>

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
};

QTEST_GUILESS_MAIN(TestAppLogging)
#include "tst_app_logging.moc"
