/*
 * Builds the history's filter tabs once, in the constructor, from the server configuration, and
 * sorts them by their configured order. After that the list does not change; only the icon
 * addresses do, when the style's colours change. filterTypeAt settles rows out of range, and
 * getToolTip builds on it. Without a configuration there are no tabs.
 */
#include "Models/timeline_tabs_model.h"

#include "Providers/branded_image_provider.h"
#include "Utils/app_logging.h"
#include "libqml/utils/style.h"
#include "zelcor/configuration/config.h"
#include "zelcor/models/timeline_filter.h"

#include <algorithm>

namespace Models {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Models::TimelineFilter;

} // namespace

TimeLineTabsModel::TimeLineTabsModel(const Zelcor::Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
{
    if (config) {
        // An order of 0 counts as not set. Calls then get 1 and an unset voicemail order becomes
        // 2, so calls come first. If calls have order 3 and voicemail has none, voicemail gets 1
        // and goes before calls.
        int callsOrder = config->value(Ids::CallsTabOrder).toInt();
        int defaultOrder = 1;
        if (callsOrder == 0) {
            callsOrder = 1;
            defaultOrder = 2;
        }
        m_Tabs.append({ TimelineFilter::Call, callsOrder, QStringLiteral("calls") });
        if (config->value(Ids::VisualVoicemailEnabled).toBool()) {
            const int order = config->value(Ids::VoicemailTabOrder).toInt();
            m_Tabs.append(
                { TimelineFilter::VoiceMail, order == 0 ? defaultOrder : order, QStringLiteral("voicemail") });
        }
        // Equal orders keep the calls tab first.
        std::stable_sort(
            m_Tabs.begin(), m_Tabs.end(), [](const Tab& left, const Tab& right) { return left.order < right.order; });
    }
    CHECKED_CONNECT(QML::Style::instance(), &QML::Style::colorsChanged, this, &TimeLineTabsModel::updateIconColors);
}

int TimeLineTabsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TimeLineTabsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Tab& tab = m_Tabs.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        QString icon;
        if (tab.filterType == TimelineFilter::Call)
            icon = QStringLiteral("windows/MainWindow/History/timeline_call_tab");
        else if (tab.filterType == TimelineFilter::VoiceMail)
            icon = QStringLiteral("windows/MainWindow/History/timeline_vm_tab");
        else
            return QString();
        // The prefix carries the palette number, so the address differs after a colour change and
        // the picture is not taken from the cache.
        return Providers::BrandedImageProvider::instance()->pathPrefix() + icon;
    }
    case FilterTypeRole:
        return tab.filterType;
    case OrderRole:
        return tab.order;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TimeLineTabsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // OrderRole gets no name here, so QML delegates can't read it by name; C++ callers can still
    // pass the role to data().
    names.insert(FilterTypeRole, "filterType");
    return names;
}

QString TimeLineTabsModel::getToolTip(int index) const
{
    // A row out of range gets the first tab's text, or "Calls" when there are no tabs, as
    // filterTypeAt decides.
    switch (filterTypeAt(index)) {
    case TimelineFilter::Call:
        return tr("Calls");
    case TimelineFilter::VoiceMail:
        return tr("VoiceMail");
    default:
        return QString();
    }
}

int TimeLineTabsModel::filterTypeAt(int index) const
{
    if (index >= 0 && index < m_Tabs.size())
        return m_Tabs.at(index).filterType;
    return m_Tabs.isEmpty() ? int(TimelineFilter::Call) : m_Tabs.first().filterType;
}

void TimeLineTabsModel::updateIconColors()
{
    // No row moves; the signal only makes views read the rows again.
    emit layoutChanged();
}

} // namespace Models
