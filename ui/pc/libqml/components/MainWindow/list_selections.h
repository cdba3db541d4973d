#pragma once
// How the selections of the main window's lists go together, and the two action sources they
// feed: contacts and history entries feed the contact sources, the active communications and the
// meetings the sources of the active communications. A selection in one list clears the others,
// except that Ctrl keeps contacts and active communications side by side.

#include <QObject>
#include <QPointer>

class QItemSelection;

namespace Utils {
class ActiveSelectionHandler;
class ContactSelectionHandler;
class SelectionHandlerBase;
class TimelineSelectionHandler;
} // namespace Utils
namespace Zelcor {
namespace Actions {
class ActiveCommsSourceComposite;
class ContactSourceComposite;
} // namespace Actions
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace QML {

class ListSelections : public QObject
{
    Q_OBJECT

public:
    struct Lists
    {
        Utils::ContactSelectionHandler* contacts = nullptr;
        Utils::ActiveSelectionHandler* communications = nullptr;
        Utils::ActiveSelectionHandler* meetings = nullptr;
        Utils::TimelineSelectionHandler* history = nullptr;
    };

    // `ownName` is what the active communications' actions call the user.
    ListSelections(const Zelcor::Configuration::Config* config, const QString& ownName, QObject* parent);

    // The lists come after the sources, which their owners need first.
    void setLists(const Lists& lists);

    Zelcor::Actions::ActiveCommsSourceComposite* activeCommsSources() const { return m_ActiveCommsSources; }
    Zelcor::Actions::ContactSourceComposite* contactSources() const { return m_ContactSources; }

    // The keyboard's list: the contacts, else the history, else the active communications.
    Utils::SelectionHandlerBase* listFor(bool contact, bool timeline) const;
    void moveSelection(bool up, bool contact, bool timeline);
    void selectFirst(bool contact, bool timeline);
    // A search that found one contact: that contact is what the default action acts on.
    void selectSoleContact();

    // A room was picked: no communication stays selected.
    void roomSelected();
    // Another view: its contacts and history entries are not the ones selected.
    void viewChanged();

    void contactsChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void communicationsChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void meetingsChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void historyChanged(const QItemSelection& selected, const QItemSelection& deselected);

signals:
    // Contacts were selected: an address typed into the search is no longer what acts.
    void contactsSelected();

private:
    Zelcor::Actions::ActiveCommsSourceComposite* m_ActiveCommsSources = nullptr;
    Zelcor::Actions::ContactSourceComposite* m_ContactSources = nullptr;
    QPointer<Utils::ContactSelectionHandler> m_Contacts;
    QPointer<Utils::ActiveSelectionHandler> m_Communications;
    QPointer<Utils::ActiveSelectionHandler> m_Meetings;
    QPointer<Utils::TimelineSelectionHandler> m_History;
};

} // namespace QML
