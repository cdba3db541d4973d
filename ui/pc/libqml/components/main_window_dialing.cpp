// MainWindow: calling a bare address (kept by AddressDialer).

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/address_dialer.h"

namespace QML {

void MainWindow::onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired)
{
    // The window takes every address, also one it then refuses as not callable: the core library
    // hands it to no one else.
    accepted = true;
    m_AddressDialer->callShortcutAddress(addr, confirmationRequired);
}

void MainWindow::onShortcutCallTriggeredDelayed(const QString& addr)
{
    m_AddressDialer->callAddress(addr);
}

void MainWindow::setDialpadLastDialedNumber(const QString& number)
{
    m_AddressDialer->setDialpadNumber(number);
}

QString MainWindow::lastDialedNumber() const
{
    return m_AddressDialer->lastDialedNumber();
}

void MainWindow::testCallTriggered()
{
    m_AddressDialer->callTestNumber();
}

} // namespace QML
