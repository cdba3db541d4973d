#pragma once
// The main window's left-pane buttons, one per view, built once from the session's configuration
// (which buttons exist and at which position), with each button's type, icon and tooltip for QML.
// Remembers the last active view across sign-ins in user setting 8.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Models {

class LeftPaneButtonsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int lastActiveView READ lastActiveView)
    Q_PROPERTY(int lastActiveIndex READ lastActiveIndex)
public:
    enum LeftPaneButtonType {
        ContactsButton = 0,
        RoomsButton = 1,
        CallHistoryButton = 2,
        ChatHistoryButton = 3,
        DialpadButton = 4,
        DirectoryButton = 5,
        WebButton = 6,
        OstrelButton = 7,
        SettingsButton = 8
    };
    Q_ENUM(LeftPaneButtonType)

    enum Roles { ButtonTypeRole = 294, PositionRole = 350, ButtonIndexRole = 351 };

    struct Button
    {
        int type;
        int position;
        QString confName;
        int index;
    };

    LeftPaneButtonsModel(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    // Saves the last active view for the next sign-in.
    ~LeftPaneButtonsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int lastActiveView() const { return m_LastActiveView; }
    int lastActiveIndex() const { return m_LastActiveIndex; }

    Q_INVOKABLE void setLastActiveView(int type, int index = 0);
    Q_INVOKABLE QString getToolTip(Models::LeftPaneButtonsModel::LeftPaneButtonType button) const;
    Q_INVOKABLE QString getConfDefaultButtonAsString() const;
    Q_INVOKABLE int confNameToButtonType(const QString& configName) const;
    Q_INVOKABLE int confNameToButtonIndex(const QString& configName) const;

public slots:
    // The style's colours changed: views read the icon paths again.
    void updateIconColors();

private:
    void buildButtons();
    void chooseLastActiveView();
    const Button* findButton(const QString& configName) const;
    QString confNameOf(int type, int index) const;
    static QString iconName(int type, int index);

    QList<Button> m_Buttons;
    int m_LastActiveView = 0;
    int m_LastActiveIndex = 0;
    QPointer<Zelcor::Configuration::Config> m_Config;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Models
