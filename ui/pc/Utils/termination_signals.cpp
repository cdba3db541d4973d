/*
 * Carries SIGTERM, SIGHUP and SIGINT from an asynchronous handler to the Qt event loop through one
 * process-wide socket pair. The constructor creates the pair and the notifier before it installs
 * the handler, and the destructor takes them down in the opposite order. The pair also marks
 * whether an object is catching already.
 */
#include "Utils/termination_signals.h"

#include "Utils/app_logging.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Utils {

namespace {
const int Caught[] = { SIGTERM, SIGHUP, SIGINT };
// Written by the handler, read on the GUI thread; -1 while nobody catches.
int g_Pair[2] = { -1, -1 };

void onSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char number = static_cast<char>(signalNumber);
    // Nothing else is safe here; a full pair already holds a signal to answer.
    if (::write(g_Pair[1], &number, 1) < 0) { }
    errno = saved;
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (g_Pair[0] >= 0) {
        LOG_WARNING << "The termination signals are caught already";
        return;
    }
    // Non-blocking, so a full pair cannot stall the handler and the loop in onReadable() ends once
    // the pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_Pair) != 0) {
        LOG_ERROR << "No socket pair for the termination signals: they end the program at once";
        g_Pair[0] = g_Pair[1] = -1;
        return;
    }
    m_Notifier = new QSocketNotifier(g_Pair[0], QSocketNotifier::Read, this);
    CHECKED_CONNECT(m_Notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Caught)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // An object that did not get to catch leaves the handlers and the pair of another one alone.
    if (!m_Notifier)
        return;
    // The handlers go before the descriptors: a late signal must not write to a closed one.
    for (const int signalNumber : Caught)
        std::signal(signalNumber, SIG_DFL);
    delete m_Notifier;
    ::close(g_Pair[0]);
    ::close(g_Pair[1]);
    g_Pair[0] = g_Pair[1] = -1;
}

void TerminationSignals::onReadable()
{
    char number = 0;
    while (::read(g_Pair[0], &number, 1) == 1)
        emit received(number);
}

} // namespace Utils
