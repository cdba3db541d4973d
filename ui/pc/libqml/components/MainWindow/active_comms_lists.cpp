/*
 * Builds one model of the active communications and two parallel chains on top of it, which differ
 * only in the meetings flag of their filter. Rows pass from the model through the filter to the
 * selection wrapper, while a session the model reports as active goes to the handlers of both
 * chains.
 */
#include "libqml/components/MainWindow/active_comms_lists.h"

#include "Utils/Selection/active_selection_handler.h"
#include "Utils/app_logging.h"
#include "zelcor/models/active_comms_filter.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/setting/settings.h"

#include <QItemSelectionModel>

namespace QML {

namespace {

// Item type of the core selection handlers of the active communications.
constexpr int ActiveCommsItem = 2;

} // namespace

ActiveCommsLists::ActiveCommsLists(Zelcor::Controllers::CommsSessionController* comms, QObject* parent)
    : QObject(parent)
    , m_Model(new Zelcor::Models::ActiveCommsModel(comms, this))
{
    m_Communications = makeList(false);
    m_Meetings = makeList(true);
}

ActiveCommsLists::List ActiveCommsLists::makeList(bool meetings)
{
    List list;
    // Calls come first everywhere but in the unified-communications variant.
    list.filter = new Zelcor::Models::ActiveCommsFilter(!Zelcor::Setting::Settings::isUCaaSVariant(), meetings, this);
    list.filter->setSourceModel(m_Model);
    list.filter->sort(0, Qt::DescendingOrder);
    list.model = new Zelcor::Models::SelectionHandler(list.filter, ActiveCommsItem, this);
    // Built on the wrapper and not on the filter, because a selection model accepts only indexes
    // of its own model. The wrapper gets it afterwards through setSelectionModel, as each needs
    // the other.
    list.selection = new QItemSelectionModel(list.model, this);
    list.handler = new Utils::ActiveSelectionHandler(list.model, list.selection, this);
    list.model->setSelectionModel(list.selection);
    CHECKED_CONNECT(m_Model, &Zelcor::Models::ActiveCommsModel::selectActiveSession, list.handler,
        &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);
    return list;
}

} // namespace QML
