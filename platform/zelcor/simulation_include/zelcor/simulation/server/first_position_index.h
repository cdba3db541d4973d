#pragma once
// Texts -> the first position in a list that holds them, kept as one sorted array: a directory
// of ten thousand users holds about five such keys each, and a hash costs three times the memory
// of an entry here. Keys are added in list order, then sealed once; lookups are binary searches.

#include <QString>

#include <utility>
#include <vector>

namespace Zelcor {
namespace Simulation {

class FirstPositionIndex
{
public:
    // Adds `key` at `position`; empty keys are left out. Positions come in ascending order.
    void add(const QString& key, int position);
    // Sorts the keys and keeps the first position of each; call once after the last add.
    void seal();
    // The first position that holds `key`; -1 when none does.
    int find(const QString& key) const;

private:
    std::vector<std::pair<QString, int>> m_Entries;
};

} // namespace Simulation
} // namespace Zelcor
