/*
 * Offers the kinds of item a user can create, as a list fixed at construction from the
 * configuration, and holds the selected one beside it. The selection is a mode, not a row number,
 * because a mode's row depends on which others are offered.
 */
#include "Models/creation_ui_modes.h"

#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

namespace Models {
namespace {

namespace Ids = Zelcor::Configuration::Ids;

bool configFlag(const Zelcor::Configuration::Config* config, int id)
{
    // A missing configuration reads as every flag being off, which leaves just New Contact and New
    // Group.
    return config && config->value(id).toBool();
}

QString imageName(CreationUiModes::Mode mode)
{
    switch (mode) {
    case CreationUiModes::NewChat:
        return QStringLiteral("windows/MainWindow/new_chat");
    case CreationUiModes::NewContact:
        return QStringLiteral("windows/MainWindow/new_contact");
    case CreationUiModes::NewGroup:
        return QStringLiteral("windows/MainWindow/new_group");
    case CreationUiModes::NewMyRoomInvitation:
        return QStringLiteral("windows/MainWindow/new_myroom_invite");
    }
    // Reached only for a value outside the enumeration. With no default case, compilers can warn
    // when a new mode lacks its image here.
    return QString();
}

QString modeName(CreationUiModes::Mode mode)
{
    switch (mode) {
    case CreationUiModes::NewChat:
        return CreationUiModes::tr("New Chat");
    case CreationUiModes::NewContact:
        return CreationUiModes::tr("New Contact");
    case CreationUiModes::NewGroup:
        return CreationUiModes::tr("New Group");
    case CreationUiModes::NewMyRoomInvitation:
        return CreationUiModes::tr("New My Room Invitation");
    }
    return QString();
}

} // namespace

CreationUiModes::CreationUiModes(Mode selectedMode, const Zelcor::Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
    , m_SelectedMode(selectedMode)
{
    if (isGroupMessagingAvailable(config))
        m_Modes.append(NewChat);
    // These two need no flag. With both optional modes on, the rows are chat, contact, group,
    // invitation; without chat, contact moves up to row 0.
    m_Modes << NewContact << NewGroup;
    if (configFlag(config, Ids::MyRoomEnabled))
        m_Modes.append(NewMyRoomInvitation);
}

bool CreationUiModes::isGroupMessagingAvailable(const Zelcor::Configuration::Config* config)
{
    // Group messaging counts only while chat itself is on.
    return configFlag(config, Ids::ChatEnabled) && configFlag(config, Ids::GroupMessagingEnabled);
}

int CreationUiModes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Modes.size();
}

QVariant CreationUiModes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Modes.size())
        return QVariant();
    const Mode mode = m_Modes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The display role gives the mode's number, and its readable name comes through the
        // tooltip role.
        return int(mode);
    case Qt::DecorationRole:
        return imageName(mode);
    case Qt::ToolTipRole:
        return modeName(mode);
    default:
        LOG_ERROR << "false failed. break with failed assertion";
        return QVariant();
    }
}

void CreationUiModes::setSelectedMode(Mode mode)
{
    // Setting the same mode again emits nothing, so two parties that update each other do not
    // loop. The new value is stored before the signal, so listeners that read it back see it.
    if (mode == m_SelectedMode)
        return;
    m_SelectedMode = mode;
    emit selectedModeChanged(mode);
}

} // namespace Models
