#pragma once
// The left-pane buttons as QML shows them: sorted by position, the Ostrel button hidden while the
// user has switched the Ostrel view off (application setting 68), a web button hidden while its
// address is not configured. The main window invalidates the filter when the Ostrel choice changes.

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Setting {
class Settings;
}
} // namespace Zelcor

namespace Models {

class LeftPaneButtonFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LeftPaneButtonFilter(const Zelcor::Configuration::Config* config, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QPointer<Zelcor::Configuration::Config> m_Config;
    Zelcor::Setting::Settings* m_Settings;
};

} // namespace Models
