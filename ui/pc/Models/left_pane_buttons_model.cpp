/*
 * Builds the list of left-pane buttons from the configuration, sorts it by position and picks the
 * view to start with. This happens once, in the constructor, and the list stays fixed afterwards,
 * while the last active view changes through setLastActiveView() and is written to the user
 * settings on destruction. Within the model a button is identified by type and index together, in
 * the settings by its configuration name, and the lookup functions near the end translate between
 * the two.
 */
#include "Models/left_pane_buttons_model.h"

#include "Providers/branded_image_provider.h"
#include "Utils/app_logging.h"
#include "libqml/utils/style.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <algorithm>

namespace Models {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// Web buttons are indexed 0 to 3. The index goes into the configuration keys and the icon name, so
// a higher count needs matching keys and images.
const int WebButtonCount = 4;

} // namespace

// The list must be built before the start view is chosen, since the choice is checked against it.
// Without a session or configuration the model stays empty. No row signals are needed, as no view
// can be attached yet.
LeftPaneButtonsModel::LeftPaneButtonsModel(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QAbstractListModel(parent)
    , m_Config(session ? session->config() : nullptr)
    , m_Session(session)
{
    if (m_Config) {
        buildButtons();
        chooseLastActiveView();
    }
    CHECKED_CONNECT(QML::Style::instance(), &QML::Style::colorsChanged, this, &LeftPaneButtonsModel::updateIconColors);
}

// A last view that has no button in the list, such as SettingsButton, is saved as an empty name;
// the next start then uses the configured default.
LeftPaneButtonsModel::~LeftPaneButtonsModel()
{
    Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    userSettings.setValue(Zelcor::Setting::Keys::LastLeftPaneView, confNameOf(m_LastActiveView, m_LastActiveIndex));
}

// The order of the calls matters: it decides both the automatic positions and the order of buttons
// whose positions are equal.
void LeftPaneButtonsModel::buildButtons()
{
    // A button without a configured position takes the next free one.
    int nextPosition = 1;
    const auto add = [this, &nextPosition](int type, int positionId, const QString& confName, int index) {
        int position = m_Config->value(positionId).toInt();
        // Zero stands for not configured, which is also what toInt() gives for a missing value.
        // The counter moves only when it is used: with contacts at 0, call history at 5 and
        // dialpad at 0, they get 1, 5 and 2. It does not look at configured positions, so two
        // buttons can share one.
        if (position == 0)
            position = nextPosition++;
        m_Buttons.append({ type, position, confName, index });
    };
    add(ContactsButton, Ids::ContactsButtonPosition, QStringLiteral("contacts"), 0);
    if (m_Config->value(Ids::ChatEnabled).toBool())
        add(ChatHistoryButton, Ids::ChatHistoryButtonPosition, QStringLiteral("chat-history"), 0);
    // The account's chat rooms have no other way in than their own view; it has no position of its own.
    if (m_Config->value(Ids::ChatEnabled).toBool() && m_Config->value(Ids::ProjectRoomsEnabled).toBool())
        m_Buttons.append({ RoomsButton, nextPosition++, QStringLiteral("rooms"), 0 });
    add(CallHistoryButton, Ids::CallHistoryButtonPosition, QStringLiteral("history"), 0);
    add(DialpadButton, Ids::DialpadButtonPosition, QStringLiteral("dialpad"), 0);
    if (m_Config->value(Ids::DirectoryEnabled).toBool())
        add(DirectoryButton, Ids::DirectoryButtonPosition, QStringLiteral("directory"), 0);
    for (int i = 0; i < WebButtonCount; ++i) {
        if (m_Config->value(Zelcor::Configuration::Config::getWebButtonEnabledKey(i)).toBool())
            add(WebButton, Zelcor::Configuration::Config::getLeftPaneWebButtonKey(i),
                Zelcor::Configuration::Config::getWebButtonConfName(i), i);
    }
    if (m_Config->value(Ids::OstrelEnabled).toBool())
        add(OstrelButton, Ids::OstrelButtonPosition, QStringLiteral("ostrel-button"), 0);

    // Equal positions keep the order above.
    std::stable_sort(m_Buttons.begin(), m_Buttons.end(),
        [](const Button& left, const Button& right) { return left.position < right.position; });
}

// Tries the saved view, then the configured default, then the first button by position. If
// "directory" was saved and the directory has since been disabled, findButton() finds nothing and
// the first button is taken, even if a default is configured.
void LeftPaneButtonsModel::chooseLastActiveView()
{
    if (m_Buttons.isEmpty())
        return;
    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    QString name = userSettings.value(Zelcor::Setting::Keys::LastLeftPaneView).toString();
    if (name.isEmpty())
        name = getConfDefaultButtonAsString();
    // A saved view whose button is gone (a removed web button) falls back to the first one.
    if (!findButton(name))
        name = m_Buttons.first().confName;
    m_LastActiveView = confNameToButtonType(name);
    m_LastActiveIndex = confNameToButtonIndex(name);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(name);
}

int LeftPaneButtonsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Buttons.size();
}

QVariant LeftPaneButtonsModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, indexes of another model and rows out of range, so the at() below
    // gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Button& button = m_Buttons.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return Providers::BrandedImageProvider::instance()->pathPrefix() + iconName(button.type, button.index);
    case Qt::ToolTipRole:
        return getToolTip(static_cast<LeftPaneButtonType>(button.type));
    case ButtonTypeRole:
        return button.type;
    case PositionRole:
        return button.position;
    // Tells the web buttons apart, as they share one type; it is 0 for all other buttons.
    case ButtonIndexRole:
        return button.index;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LeftPaneButtonsModel::roleNames() const
{
    // Keeps the base class names, through which QML reads the icon path and the tooltip.
    // PositionRole gets no name, so it can only be read by its number.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ButtonTypeRole, "buttonType");
    names.insert(ButtonIndexRole, "buttonIndex");
    return names;
}

QString LeftPaneButtonsModel::iconName(int type, int index)
{
    switch (type) {
    case ContactsButton:
        return QStringLiteral("windows/MainWindow/lp_contacts");
    case RoomsButton:
        return QStringLiteral("windows/MainWindow/lp_rooms");
    case CallHistoryButton:
        return QStringLiteral("windows/MainWindow/lp_history_call");
    case ChatHistoryButton:
        return QStringLiteral("windows/MainWindow/lp_history_chat");
    case DialpadButton:
        return QStringLiteral("windows/MainWindow/lp_dialpad");
    case DirectoryButton:
        return QStringLiteral("windows/MainWindow/lp_directory");
    case WebButton:
        // The first web button's icon has no number and the others count from 2: index 0 gives
        // lp_extapp, index 1 gives lp_extapp2 and index 3 gives lp_extapp4.
        return QStringLiteral("windows/MainWindow/lp_extapp") + (index == 0 ? QString() : QString::number(index + 1));
    case OstrelButton:
        return QStringLiteral("windows/MainWindow/lp_ostrel");
    default:
        return QString();
    }
}

QString LeftPaneButtonsModel::getToolTip(LeftPaneButtonType button) const
{
    switch (button) {
    case ContactsButton:
        return tr("Contacts");
    case RoomsButton:
        return tr("Rooms");
    case CallHistoryButton:
        return tr("Call History");
    case ChatHistoryButton:
        return tr("Chat History");
    case DialpadButton:
        return tr("Dialpad");
    case DirectoryButton:
        return tr("Directory");
    // Settings has no row in the list; its text is reached only by calling this function directly.
    case SettingsButton:
        return tr("Options");
    // Web and Ostrel buttons end up here and have no tooltip text from this model.
    default:
        return QString();
    }
}

// Only remembers the view and reports it; the setting is written by the destructor. The pair is
// not checked against the list.
void LeftPaneButtonsModel::setLastActiveView(int type, int index)
{
    m_LastActiveView = type;
    m_LastActiveIndex = index;
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(confNameOf(type, index));
}

QString LeftPaneButtonsModel::getConfDefaultButtonAsString() const
{
    return m_Config ? m_Config->value(Ids::DefaultLeftPaneView).toString() : QString();
}

// The pointer refers into m_Buttons and would dangle if the list changed, which it does not do
// after construction.
const LeftPaneButtonsModel::Button* LeftPaneButtonsModel::findButton(const QString& configName) const
{
    for (const Button& button : m_Buttons) {
        if (button.confName == configName)
            return &button;
    }
    return nullptr;
}

// An unknown name gives 0, which is also ContactsButton, so callers that must tell the two apart
// have to check the name first, as chooseLastActiveView() does with findButton().
int LeftPaneButtonsModel::confNameToButtonType(const QString& configName) const
{
    const Button* button = findButton(configName);
    return button ? button->type : 0;
}

int LeftPaneButtonsModel::confNameToButtonIndex(const QString& configName) const
{
    const Button* button = findButton(configName);
    return button ? button->index : 0;
}

QString LeftPaneButtonsModel::confNameOf(int type, int index) const
{
    for (const Button& button : m_Buttons) {
        if (button.type == type && button.index == index)
            return button.confName;
    }
    return QString();
}

// The buttons themselves do not change. data() puts the icon path together on each call, so a view
// that reads again gets the image provider's current prefix.
void LeftPaneButtonsModel::updateIconColors()
{
    emit layoutChanged();
}

} // namespace Models
