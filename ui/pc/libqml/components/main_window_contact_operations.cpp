// MainWindow: removing the selected contacts and their groups (kept by ContactOperations).

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/contact_operations.h"

namespace QML {

void MainWindow::removeContactsTriggered()
{
    m_ContactOperations->removeSelectedContacts();
}

void MainWindow::triggerDeleteAction(int key)
{
    // Backspace edits text next to the list; only Delete removes.
    if (key == Qt::Key_Delete)
        removeContactsTriggered();
}

void MainWindow::addContactsToGroupTriggered(int groupId)
{
    m_ContactOperations->addSelectionToGroup(groupId);
}

void MainWindow::removeContactsFromGroupTriggered(int groupId)
{
    m_ContactOperations->removeSelectionFromGroup(groupId);
}

} // namespace QML
