/*
 * Builds a writable argc and argv for the application under test and runs the startup steps that
 * come before the application object.
 */
#include "application_test.h"

#include "startup.h"

namespace TestSupport {

ApplicationArguments::ApplicationArguments(const QList<QByteArray>& arguments)
    : m_Arguments(QList<QByteArray> { QByteArrayLiteral("velmora") } + arguments)
{
    // The pointers lead into the bytes of m_Arguments, so that list must not change afterwards.
    for (QByteArray& argument : m_Arguments)
        m_Pointers.push_back(argument.data());
    // Ends argv as C programs expect; m_Argc leaves it out.
    m_Pointers.push_back(nullptr);
    m_Argc = m_Arguments.size();
}

void prepareApplication(ApplicationArguments& arguments)
{
    Startup::applyCommandLineOptions(Startup::argumentsFromArgv(arguments.argc(), arguments.argv()));
    Startup::chooseSceneGraphBackend();
}

} // namespace TestSupport
