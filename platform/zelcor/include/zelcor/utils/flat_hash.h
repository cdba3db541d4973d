#pragma once
// A hash kept in one open-addressed table, for indexes of thousands of entries.
//
// A node-based hash makes an allocation per entry. Those lie between the data kept beside them
// and, freed at other times (a reader's sets once it is done, an index as contacts come and go),
// leave the heap full of holes too small to hand back to the system. Here the entries live in one
// block, at most three quarters full, probed linearly. A default-made key (an empty text, a null
// pointer) marks a free slot and is never held.

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace Zelcor {
namespace Utils {

template <typename Key, typename Value> class FlatHash
{
public:
    int size() const { return m_Count; }
    bool contains(const Key& key) const { return find(key) >= 0; }
    // The value held for `key`, else `fallback`.
    Value value(const Key& key, const Value& fallback = Value()) const
    {
        const int at = find(key);
        return at < 0 ? fallback : m_Slots[size_t(at)].second;
    }
    // Holds `value` for `key`, in place of any value held before; nothing for a default-made key.
    void insert(const Key& key, const Value& value)
    {
        if (!isFree(key))
            m_Slots[size_t(place(key))].second = value;
    }
    // The key held equal to `key`, after adding `key` (with a default value) when none is: texts
    // that recur are then kept once. A default-made key comes back as it is.
    Key intern(const Key& key) { return isFree(key) ? key : m_Slots[size_t(place(key))].first; }
    void clear()
    {
        m_Slots.clear();
        m_Count = 0;
    }
    // Removes the entry for `key` and gives its value; `fallback` when there is none.
    Value take(const Key& key, const Value& fallback = Value())
    {
        const int at = find(key);
        if (at < 0)
            return fallback;
        Value taken = std::move(m_Slots[size_t(at)].second);
        erase(at);
        return taken;
    }

private:
    using Slot = std::pair<Key, Value>;

    static bool isFree(const Key& key) { return key == Key(); }

    int mask() const { return int(m_Slots.size()) - 1; }
    // The hash's bits mixed, so that keys differing in high bits only (pointers, which are aligned)
    // still spread over the table's low bits.
    int home(const Key& key) const
    {
        uint hash = qHash(key);
        hash ^= hash >> 16;
        hash *= 0x45d9f3bu;
        hash ^= hash >> 16;
        return int(hash) & mask();
    }
    // The slot holding `key`, or the free slot where it would go.
    int probe(const Key& key) const
    {
        int at = home(key);
        while (!isFree(m_Slots[size_t(at)].first) && m_Slots[size_t(at)].first != key)
            at = (at + 1) & mask();
        return at;
    }
    int find(const Key& key) const
    {
        if (isFree(key) || m_Slots.empty())
            return -1;
        const int at = probe(key);
        return isFree(m_Slots[size_t(at)].first) ? -1 : at;
    }
    // The slot for `key`, made when there is none; `key` must not be a default-made one.
    int place(const Key& key)
    {
        if ((m_Count + 1) * 4 > int(m_Slots.size()) * 3)
            grow();
        const int at = probe(key);
        if (isFree(m_Slots[size_t(at)].first)) {
            m_Slots[size_t(at)] = Slot(key, Value());
            ++m_Count;
        }
        return at;
    }
    void grow()
    {
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(std::max<size_t>(16, m_Slots.size() * 2)));
        for (Slot& slot : old) {
            if (!isFree(slot.first))
                m_Slots[size_t(probe(slot.first))] = std::move(slot);
        }
    }
    // Empties slot `at`, moving back the entries after it that probed past it.
    void erase(int at)
    {
        int hole = at;
        for (int next = (at + 1) & mask(); !isFree(m_Slots[size_t(next)].first); next = (next + 1) & mask()) {
            const int wanted = home(m_Slots[size_t(next)].first);
            // The entry may move into the hole unless its own slot lies cyclically after the hole,
            // up to where it is.
            const bool between = hole < next ? (wanted > hole && wanted <= next) : (wanted > hole || wanted <= next);
            if (!between) {
                m_Slots[size_t(hole)] = std::move(m_Slots[size_t(next)]);
                hole = next;
            }
        }
        m_Slots[size_t(hole)] = Slot();
        --m_Count;
    }

    std::vector<Slot> m_Slots; // a power of two of them
    int m_Count = 0;
};

} // namespace Utils
} // namespace Zelcor
