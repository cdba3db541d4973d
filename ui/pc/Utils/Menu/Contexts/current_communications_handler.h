#pragma once
// The "Active communications" section of the main window's Conversations menu: one entry per
// session, titled with the session's tab title, whose sub-menu is that session's own Communication
// menu, given to the entry when the Conversations menu is about to show. The label above the
// entries says whether there are any.

#include <QHash>
#include <QObject>
#include <QPointer>

class QEvent;

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu
class CommunicationSessionUiData;
class CommunicationsWindowManager;
class MenuActionStore;

class CurrentCommunicationsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionTitleChanged)
public:
    // The title limit of an entry, in characters.
    static constexpr int TitleLimit = 60;

    CurrentCommunicationsHandler(Menu::MenuModel* menu, MenuActionStore* store,
        CommunicationsWindowManager* commsWindowManager, Zelcor::Controllers::CommsSessionController* commsSessionCtrl,
        QObject* parent);
    ~CurrentCommunicationsHandler() override;

    QString sectionTitle() const;
    // The entries now in the menu, in menu order.
    QList<Menu::MenuItem*> entries() const;

public slots:
    void onSessionCreated(Zelcor::Controllers::CommunicationSession* sess);
    void onSessionDestroyed();
    void onCommsUiDataDestroyed();
    // Each entry without its sub-menu gets its session's Communication menu, built now if need be.
    void fillEntries();

signals:
    void sectionTitleChanged();

protected:
    bool event(QEvent* event) override;

private:
    void onCommsUiDataCreated(CommunicationSessionUiData* commsUiData);
    void createMenuItem(CommunicationSessionUiData* commsUiData);
    // The session's own Communication menu, or null (logged) without one.
    Menu::MenuModel* communicationMenu(CommunicationSessionUiData* commsUiData);
    void removeMenuItem(QObject* commsUiData);

    QPointer<Menu::MenuModel> m_Menu;
    QPointer<CommunicationsWindowManager> m_CommsWindowManager;
    // The entry of each UI data; the label counts the entries shown, so sessions present at the
    // start and UI data made after its session's announcement count alike.
    QHash<QObject*, QPointer<Menu::MenuItem>> m_Entries;
    bool m_HadEntries = false;
};

} // namespace Utils
