/*
 * Builds the models behind the left pane and ties the error banners to the signals that change
 * them. The buttons model feeds a filter sorted by position, while the error model listens to the
 * watcher and to the search mediator, which is obtained from the session.
 */
#include "libqml/components/MainWindow/left_pane.h"

#include "Models/error_info_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

namespace {

// Sort role of the left-pane buttons: their configured position.
constexpr int PositionRole = 350;

} // namespace

LeftPane::LeftPane(Zelcor::Sessions::SessionManagerBase* session, Zelcor::Actions::CommsSessionWatcherEnabler* watcher,
    QObject* parent)
    : QObject(parent)
    , m_Errors(new Models::ErrorInfoModel(session, false, this))
    , m_Buttons(new Models::LeftPaneButtonsModel(session, this))
    , m_SortedButtons(new Models::LeftPaneButtonFilter(session ? session->config() : nullptr, this))
{
    // The watcher is connected before the mediator is looked up, so its banner works even when
    // there is no session.
    connectErrors(session, watcher);
    m_SortedButtons->setSourceModel(m_Buttons);
    m_SortedButtons->setSortRole(PositionRole);
    m_SortedButtons->invalidate();
    // A Qt sort proxy keeps the source order until sort() is called, so the sort role alone would
    // not arrange the buttons.
    m_SortedButtons->sort(0, Qt::AscendingOrder);
}

void LeftPane::connectErrors(
    Zelcor::Sessions::SessionManagerBase* session, Zelcor::Actions::CommsSessionWatcherEnabler* watcher)
{
    if (watcher)
        CHECKED_CONNECT(watcher, &Zelcor::Actions::Enabler::enable, m_Errors,
            &Models::ErrorInfoModel::allowedToStartNewCommsSessionChanged);
    using Zelcor::Controllers::Search::SignalMediator;
    // Without a session or a mediator, the three directory and Outlook connections below are left
    // out.
    SignalMediator* mediator = session ? session->initSearchErrorSignals() : nullptr;
    if (!mediator)
        return;
    CHECKED_CONNECT(mediator, &SignalMediator::ldapQueryAuthenticationFailed, m_Errors,
        &Models::ErrorInfoModel::ldapQueryAuthenticationFailed);
    CHECKED_CONNECT(mediator, &SignalMediator::ldapQueryAuthenticationFixed, m_Errors,
        &Models::ErrorInfoModel::ldapQueryAuthenticationFixed);
    CHECKED_CONNECT(
        mediator, &SignalMediator::outlookFeatureChanged, m_Errors, &Models::ErrorInfoModel::outlookFeatureChanged);
}

void LeftPane::ostrelEnabledChanged()
{
    // The filter reads the setting again.
    m_SortedButtons->invalidate();
}

} // namespace QML
