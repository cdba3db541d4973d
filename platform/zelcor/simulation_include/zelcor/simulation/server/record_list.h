#pragma once
// One list of records that every account holds (contacts, groups, history entries, voicemail,
// rooms, call services) with the finding, adding, changing and removing the domains all do alike.
// Every change goes to the store, which writes the state file once per turn of the event loop.

#include "zelcor/simulation/server/server_store.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Zelcor {
namespace Simulation {

// The key a record is found by: its id, or its type for a call service.
template <typename Record> auto recordKey(const Record& record) -> decltype(record.id)
{
    return record.id;
}
inline CallServiceType recordKey(const CallService& service)
{
    return service.type;
}

// What an edit did.
enum class Edited { Missing, Unchanged, Changed };

// Tells of a change (`tell` runs when the edit changed the record); whether the record exists.
template <typename Tell> bool told(Edited edited, Tell tell)
{
    if (edited == Edited::Changed)
        tell();
    return edited != Edited::Missing;
}

template <typename Record> class RecordList
{
public:
    using Key = std::decay_t<decltype(recordKey(std::declval<const Record&>()))>;

    RecordList(ServerStore& store, QList<Record> AccountData::*member)
        : m_Store(store)
        , m_Member(member)
    { }

    bool hasAccount(const QString& account) const { return m_Store.account(account) != nullptr; }

    QList<Record> all(const QString& account) const
    {
        const AccountData* data = m_Store.account(account);
        return data ? data->*m_Member : QList<Record>();
    }

    const Record* find(const QString& account, const Key& key) const
    {
        const AccountData* data = m_Store.account(account);
        if (!data)
            return nullptr;
        const QList<Record>& list = data->*m_Member;
        const auto it = std::find_if(
            list.cbegin(), list.cend(), [&key](const Record& record) { return recordKey(record) == key; });
        return it == list.cend() ? nullptr : &*it;
    }

    // The record, or a default-made one when there is none.
    Record value(const QString& account, const Key& key) const
    {
        const Record* found = find(account, key);
        return found ? *found : Record();
    }

    // Appends `record` with its own key; false when the account is unknown.
    bool add(const QString& account, const Record& record)
    {
        QList<Record>* list = this->list(account);
        if (!list)
            return false;
        list->append(record);
        m_Store.changed();
        return true;
    }

    // Appends `record` under the next free number (lists keyed by a number from 1); that number,
    // or 0 when the account is unknown. A removed record's number is not given again.
    int addNumbered(const QString& account, Record record)
    {
        QList<Record>* list = this->list(account);
        if (!list)
            return 0;
        auto next = m_NextIds.find(account);
        if (next == m_NextIds.end()) {
            int highest = 0;
            for (const Record& existing : qAsConst(*list))
                highest = std::max(highest, existing.id);
            next = m_NextIds.insert(account, highest + 1);
        }
        record.id = next.value()++;
        list->append(record);
        m_Store.changed();
        return record.id;
    }

    // Runs `change` on the record; it returns whether it changed anything, and a change is kept.
    template <typename Change> Edited edit(const QString& account, const Key& key, Change change)
    {
        Record* record = findInList(account, key);
        if (!record)
            return Edited::Missing;
        if (!change(*record))
            return Edited::Unchanged;
        m_Store.changed();
        return Edited::Changed;
    }

    // Sets one member of the record; Changed only when it had another value.
    template <typename Value>
    Edited set(const QString& account, const Key& key, Value Record::*member, const Value& value)
    {
        return edit(account, key, [member, &value](Record& record) {
            if (record.*member == value)
                return false;
            record.*member = value;
            return true;
        });
    }

    // Runs `change` on every record of the account; the keys of those it changed.
    template <typename Change> QList<Key> editEach(const QString& account, Change change)
    {
        QList<Key> changed;
        QList<Record>* list = this->list(account);
        for (int i = 0; list && i < list->size(); ++i) {
            if (change((*list)[i]))
                changed << recordKey(list->at(i));
        }
        if (!changed.isEmpty())
            m_Store.changed();
        return changed;
    }

    bool remove(const QString& account, const Key& key)
    {
        QList<Record>* list = this->list(account);
        for (int i = 0; list && i < list->size(); ++i) {
            if (recordKey(list->at(i)) == key) {
                list->removeAt(i);
                m_Store.changed();
                return true;
            }
        }
        return false;
    }

private:
    QList<Record>* list(const QString& account)
    {
        AccountData* data = m_Store.account(account);
        return data ? &(data->*m_Member) : nullptr;
    }

    Record* findInList(const QString& account, const Key& key)
    {
        QList<Record>* list = this->list(account);
        for (int i = 0; list && i < list->size(); ++i) {
            if (recordKey(list->at(i)) == key)
                return &(*list)[i];
        }
        return nullptr;
    }

    ServerStore& m_Store;
    QList<Record> AccountData::*m_Member;
    QHash<QString, int> m_NextIds; // by account
};

} // namespace Simulation
} // namespace Zelcor
