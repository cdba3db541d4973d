/*
 * Decides for each source row whether its left-pane button is shown. The row's type, read through
 * the source model's roles, selects the check: web buttons depend on the configuration, the Ostrel
 * button on configuration and application settings, and other types pass.
 */
#include "Models/left_pane_button_filter.h"

#include "Models/left_pane_buttons_model.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/setting/settings.h"

namespace Models {

// The cast only fits the non-const QPointer member; the configuration is just read here. The
// settings object is a child of the filter and goes with it.
LeftPaneButtonFilter::LeftPaneButtonFilter(const Zelcor::Configuration::Config* config, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Config(const_cast<Zelcor::Configuration::Config*>(config))
    , m_Settings(new Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application, this))
{
    setDynamicSortFilter(true);
}

bool LeftPaneButtonFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const int type = index.data(LeftPaneButtonsModel::ButtonTypeRole).toInt();
    if (type == LeftPaneButtonsModel::WebButton) {
        // A web button whose address is not configured would open an empty page.
        const int button = index.data(LeftPaneButtonsModel::ButtonIndexRole).toInt();
        // Relies on the address ids being consecutive: button 2 reads WebLink1Url + 2. Without a
        // configuration the button is hidden.
        return m_Config
            && !m_Config->value(Zelcor::Configuration::Ids::WebLink1Url + button).toString().trimmed().isEmpty();
    }
    if (type != LeftPaneButtonsModel::OstrelButton)
        return true;
    // The default of true shows the view to users who have never made the choice.
    return m_Config && m_Config->value(Zelcor::Configuration::Ids::OstrelEnabled).toBool()
        && m_Settings->value(Zelcor::Setting::Keys::OstrelViewEnabled, true).toBool();
}

} // namespace Models
