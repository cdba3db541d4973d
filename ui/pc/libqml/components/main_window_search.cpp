// The search field and what its text and Enter do (kept by SearchField and ContactSearch).

#include "libqml/components/main_window.h"

#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/provider.h"
#include "zelcor/models/chat_rooms_model.h"

#include <QRegExp>

namespace QML {

namespace {

void clear(Utils::SelectionHandlerBase* handler)
{
    if (handler)
        handler->clearSelection();
}

} // namespace

void MainWindow::searchTextChanged(const QString& text, bool clearSelection)
{
    m_SearchField->setText(text);
    hideContactMouseOver();
    if (m_Views->isActive(ViewSwitcher::Rooms)) {
        if (m_ChatRoomsFilter)
            m_ChatRoomsFilter->setFilterRegExp(QRegExp(QRegExp::escape(text), Qt::CaseInsensitive));
        return;
    }
    if (clearSelection)
        clear(m_ContactSelectionHandler);
    if (m_SearchField->edit(text))
        searchTextChangedDelayed();
}

void MainWindow::searchTextChangedDelayed()
{
    m_AddressDialer->setSearchText(m_SearchField->text());
    if (m_ContactSearch->show(m_SearchField->text(), activeView(), m_SearchField->isPresenceSearch()))
        emit isSearchViewChanged();
}

void MainWindow::triggerDefaultAction(const QString& text, bool fromSearchField)
{
    if (fromSearchField)
        m_SearchField->setText(text);
    // The action acts on the newest text, not on the results of the text before.
    if (m_SearchField->finishWaiting())
        searchTextChangedDelayed();
    // Enter in the search field with a single result acts on that result.
    if (fromSearchField && !text.isEmpty())
        m_Selections->selectSoleContact();
    if (m_StatusBarActionsProvider)
        m_StatusBarActionsProvider->triggerDefaultAction();
}

void MainWindow::clearSearchField()
{
    invokeSceneFunction("clearSearchField");
    emit dialpadText(QString());
}

void MainWindow::setSearchFieldFocused()
{
    showContactList();
    invokeSceneFunction("setSearchFieldFocused");
}

void MainWindow::commActionTriggered(Zelcor::Actions::ActionData& data)
{
    FUNCTION_TRACE();
    // A communication started from the search results empties the search.
    if (Zelcor::Actions::Action::isCommunicationAction(data.getId()) && data.getConfirmState() != 1)
        clearSearchField();
}

} // namespace QML
