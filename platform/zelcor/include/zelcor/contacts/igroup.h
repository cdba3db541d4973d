#pragma once
// One contact group: its id, name and members, whether a list shows it open, and whether it
// holds search results. Ids 16777203 to 16777207 are the built-in groups; the others are the
// server's groups of the account. A group is an action source (it offers no core actions of its
// own) and sorts among the account's groups by its order value; its move slots ask the contacts
// manager to reorder the groups.

#include "zelcor/actions/source.h"

#include <QList>
#include <QObject>

namespace Zelcor {
namespace Contacts {

class IGroup : public Actions::Source
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool isOpen READ isOpen WRITE setOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool searching READ isSearching WRITE setSearching NOTIFY searchingChanged)
    Q_PROPERTY(int qValue READ qValue NOTIFY qValueChanged)
public:
    enum BuiltIn {
        MyContacts = 16777203,
        Favorites = 16777204,
        PendingRequests = 16777205,
        Joined = 16777206,
        SearchResults = 16777207
    };
    Q_ENUM(BuiltIn)
    // Where a move slot asks the group to go among the account's groups.
    enum Move { MoveFirst = 0, MoveUp = 1, MoveDown = 2, MoveLast = 3 };
    Q_ENUM(Move)

    IGroup(int id, const QString& name, QObject* parent = nullptr);

    int id() const { return m_Id; }
    int getId() const { return m_Id; }
    QString name() const { return m_Name; }
    QString getName() const { return m_Name; }
    bool isBuiltIn() const { return m_Id >= MyContacts && m_Id <= SearchResults; }
    bool isSystem() const { return isBuiltIn(); }
    // Sets the name shown (a rename on the server goes through the contacts manager).
    void setName(const QString& name);
    bool isOpen() const { return m_Open; }
    // Signals only a change: views echo the state back.
    void setOpen(bool open);
    bool isSearching() const { return m_Searching; }
    void setSearching(bool searching);
    // The position among the groups: lower sorts first.
    int qValue() const { return m_QValue; }
    void setQValue(int value);

    int getSourceType() override { return GroupSource; }

public slots:
    void moveFirst() { emit moveRequested(MoveFirst); }
    void moveUp() { emit moveRequested(MoveUp); }
    void moveDown() { emit moveRequested(MoveDown); }
    void moveLast() { emit moveRequested(MoveLast); }

signals:
    void nameChanged(const QString& name);
    void isOpenChanged(bool open);
    void searchingChanged(bool searching);
    void qValueChanged();
    // A move slot ran (IGroup::Move); the contacts manager reorders.
    void moveRequested(int move);

private:
    int m_Id;
    QString m_Name;
    bool m_Open = true;
    bool m_Searching = false;
    int m_QValue = 0;
};

} // namespace Contacts
} // namespace Zelcor
