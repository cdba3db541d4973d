// MainWindow: the popups of a call's controls (the More and transfer buttons), built by the
// window's menu handler as the active communications' popup is, so that the controls offer what
// the list and the menu bar offer. They show in the window whose controls asked for them.

#include "libqml/components/main_window.h"

#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/selection_handler.h"

#include <QMenu>

namespace QML {

QObject* MainWindow::callMenuHandler() const
{
    return m_MenuHandler;
}

void MainWindow::showCallMoreMenu(QObject* session)
{
    showCallMoreMenu(qobject_cast<Zelcor::Controllers::CommunicationSession*>(session), this);
}

void MainWindow::showCallTransferMenu(QObject* session)
{
    showCallTransferMenu(qobject_cast<Zelcor::Controllers::CommunicationSession*>(session), this);
}

void MainWindow::showCallMoreMenu(Zelcor::Controllers::CommunicationSession* session, Window* shownIn)
{
    ASSERT_RETURN(session && m_MenuHandler);
    // The popup acts on the selected communication: the call of the controls becomes it.
    const ActiveCommsLists::List& list = m_ActiveComms->communications();
    const int row = rowOfSession(session);
    ASSERT_RETURN(row >= 0);
    list.handler->select(row, Qt::NoModifier);
    showIn(shownIn, [this]() { m_MenuHandler->showActiveCommsPopupMenu(true); });
}

void MainWindow::showCallTransferMenu(Zelcor::Controllers::CommunicationSession* session, Window* shownIn)
{
    ASSERT_RETURN(session && m_MenuHandler);
    showIn(shownIn, [this, session]() { m_MenuHandler->showExecutiveCallTransferMenu(session); });
}

int MainWindow::rowOfSession(const Zelcor::Controllers::CommunicationSession* session) const
{
    const ActiveCommsLists::List& list = m_ActiveComms->communications();
    for (int row = 0; list.model && row < list.model->rowCount(); ++row) {
        const QModelIndex index = list.model->index(row, 0);
        if (index.data(Utils::ActiveSelectionHandler::SessionRole).value<QObject*>() == session)
            return row;
    }
    return -1;
}

void MainWindow::showIn(Window* shownIn, const std::function<void()>& show)
{
    if (!shownIn || shownIn == this) {
        show();
        return;
    }
    // The handler's popups go to this window; for a moment they go to the other one instead.
    disconnect(m_MenuHandler, &Utils::MenuHandler::openMenu, this, &Window::openMenu);
    const QMetaObject::Connection routed
        = connect(m_MenuHandler, &Utils::MenuHandler::openMenu, shownIn, &Window::openMenu);
    show();
    disconnect(routed);
    CHECKED_CONNECT(m_MenuHandler, &Utils::MenuHandler::openMenu, this, &Window::openMenu);
}

} // namespace QML
