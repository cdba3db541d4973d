#pragma once
// A hash kept in one open-addressed table, for indexes of thousands of entries.
//
// A node-based hash makes an allocation per entry. Those lie between the data kept beside them
// and, freed at other times (a reader's sets once it is done, an index as contacts come and go),
// leave the heap full of holes too small to hand back to the system. Here the entries live in one
// block, at most three quarters full, probed linearly. A default-made key (an empty text, a null
// pointer) is never held.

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
        return at < 0 ? fallback : m_Slots[size_t(at)].value;
    }
    // Holds `value` for `key`, in place of any value held before; nothing for a default-made key.
    void insert(const Key& key, const Value& value)
    {
        if (!isDefault(key))
            m_Slots[size_t(place(key))].value = value;
    }
    // The key held equal to `key`, after adding `key` (with a default value) when none is: texts
    // that recur are then kept once. A default-made key comes back as it is.
    Key intern(const Key& key) { return isDefault(key) ? key : m_Slots[size_t(place(key))].key; }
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
        Value taken = std::move(m_Slots[size_t(at)].value);
        erase(at);
        return taken;
    }

private:
    // The key's hash is kept beside it: a probe compares hashes and looks at a key (a text's
    // characters lie elsewhere in memory) only when they are equal, and growing hashes nothing
    // again. A hash of 0 marks a free slot.
    struct Slot
    {
        Key key {};
        Value value {};
        uint hash = 0;
    };

    static bool isDefault(const Key& key) { return key == Key(); }

    int mask() const { return int(m_Slots.size()) - 1; }
    // The hash's bits mixed, so that keys differing in high bits only (pointers, which are aligned)
    // still spread over the table's low bits; never 0.
    static uint hashOf(const Key& key)
    {
        uint hash = qHash(key);
        hash ^= hash >> 16;
        hash *= 0x45d9f3bu;
        hash ^= hash >> 16;
        return hash ? hash : 1;
    }
    int home(uint hash) const { return int(hash) & mask(); }
    // The slot holding `key`, or the free slot where it would go.
    int probe(const Key& key, uint hash) const
    {
        int at = home(hash);
        for (;;) {
            const Slot& slot = m_Slots[size_t(at)];
            if (slot.hash == 0 || (slot.hash == hash && slot.key == key))
                return at;
            at = (at + 1) & mask();
        }
    }
    int find(const Key& key) const
    {
        if (isDefault(key) || m_Slots.empty())
            return -1;
        const int at = probe(key, hashOf(key));
        return m_Slots[size_t(at)].hash == 0 ? -1 : at;
    }
    // The slot for `key`, made when there is none; `key` must not be a default-made one.
    int place(const Key& key)
    {
        if ((m_Count + 1) * 4 > int(m_Slots.size()) * 3)
            grow();
        const uint hash = hashOf(key);
        const int at = probe(key, hash);
        Slot& slot = m_Slots[size_t(at)];
        if (slot.hash == 0) {
            slot.key = key;
            slot.hash = hash;
            ++m_Count;
        }
        return at;
    }
    void grow()
    {
        std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(std::max<size_t>(16, m_Slots.size() * 2)));
        for (Slot& slot : old) {
            if (slot.hash == 0)
                continue;
            int at = home(slot.hash);
            while (m_Slots[size_t(at)].hash != 0)
                at = (at + 1) & mask();
            m_Slots[size_t(at)] = std::move(slot);
        }
    }
    // Empties slot `at`, moving back the entries after it that probed past it.
    void erase(int at)
    {
        int hole = at;
        for (int next = (at + 1) & mask(); m_Slots[size_t(next)].hash != 0; next = (next + 1) & mask()) {
            const int wanted = home(m_Slots[size_t(next)].hash);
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
