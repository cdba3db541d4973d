#pragma once
// The modes the "New..." tab offers this account, in the order of its button row, and the mode
// the tab shows now. The selected mode may be one the row does not offer.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Models {

class CreationUiModes : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Mode selectedMode READ getSelectedMode WRITE setSelectedMode NOTIFY selectedModeChanged)
public:
    enum Mode { NewChat = 0, NewContact = 1, NewGroup = 2, NewMyRoomInvitation = 3 };
    Q_ENUM(Mode)

    CreationUiModes(Mode selectedMode, const Zelcor::Configuration::Config* config, QObject* parent = nullptr);

    // Chats with several people need both the chat and the group-messaging offer.
    static bool isGroupMessagingAvailable(const Zelcor::Configuration::Config* config);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    Mode getSelectedMode() const { return m_SelectedMode; }
    void setSelectedMode(Mode mode);
    QList<Mode> modes() const { return m_Modes; }

signals:
    void selectedModeChanged(Models::CreationUiModes::Mode mode);

private:
    Mode m_SelectedMode;
    QList<Mode> m_Modes;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::CreationUiModes::Mode)
