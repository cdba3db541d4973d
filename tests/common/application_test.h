#pragma once
// Runs a Qt Test object in process against the application, built as the program's main() builds it:
//
//     int main(int argc, char** argv)
//     {
//         return TestSupport::runApplicationTest<TestSomething>(argc, argv);
//     }
//
// The test class takes the application in its constructor: TestSomething(KELOApplication*).

#include "kelo_application.h"

#include <QByteArray>
#include <QList>
#include <QtTest>

#include <functional>
#include <type_traits>
#include <vector>

namespace TestSupport {

// The command line of the application under test: "velmora" followed by the arguments. It stays
// alive as long as the application, which keeps a reference to the count.
class ApplicationArguments
{
public:
    explicit ApplicationArguments(const QList<QByteArray>& arguments);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    int& argc() { return m_Argc; }
    char** argv() { return m_Pointers.data(); }

private:
    QList<QByteArray> m_Arguments;
    std::vector<char*> m_Pointers;
    int m_Argc = 0;
};

// What main() does before it makes the application: command-line options, scene-graph backend.
void prepareApplication(ApplicationArguments& arguments);

// Builds the application with the arguments, calls ready (when given) with it, runs Test against it
// with the test program's own command line, deletes the application and returns the Qt Test result.
template <typename Test, typename Application = KELOApplication>
int runApplicationTest(int argc, char** argv,
    const typename std::common_type<std::function<void(Application*)>>::type& ready = {},
    const QList<QByteArray>& arguments = { QByteArrayLiteral("--disable-breakpad") })
{
    ApplicationArguments appArguments(arguments);
    prepareApplication(appArguments);
    auto* application = new Application(appArguments.argc(), appArguments.argv());
    if (ready)
        ready(application);
    int result = 0;
    {
        Test test(application);
        result = QTest::qExec(&test, argc, argv);
    }
    delete application;
    return result;
}

} // namespace TestSupport
