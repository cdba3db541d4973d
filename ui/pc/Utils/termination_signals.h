#pragma once
// The signals a desktop or a service manager ends a program with (SIGTERM, SIGHUP, SIGINT),
// turned into a Qt signal on the GUI thread, so that the program quits through its own quit path:
// settings written, chat closed, the instance socket removed, exit code 0.
//
// The handler only writes the signal's number into a socket pair; a notifier on the GUI thread
// reads it. One object at a time catches them; its end gives the signals their default back.

#include <QObject>

class QSocketNotifier;

namespace Utils {

class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool isCatching() const { return m_Notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* m_Notifier = nullptr;
};

} // namespace Utils
