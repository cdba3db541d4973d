/*
 * Finds the position that a text key was first added with, using a sorted array in place of a
 * hash. Entries pile up unsorted through add, seal sorts them and drops repeats, and find then
 * searches by halving, so seal has to run after the last add and before the first find.
 */
#include "zelcor/simulation/server/first_position_index.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

bool keyLess(const std::pair<QString, int>& entry, const QString& key)
{
    return entry.first < key;
}

} // namespace

void FirstPositionIndex::add(const QString& key, int position)
{
    // Empty keys are not stored, so looking up an empty text gives -1.
    if (!key.isEmpty())
        m_Entries.emplace_back(key, position);
}

void FirstPositionIndex::seal()
{
    // Stable, so of equal keys the one added first (the lowest position) comes first and stays.
    std::stable_sort(m_Entries.begin(), m_Entries.end(),
        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first < b.first; });
    // unique keeps the first of each run: (a,2) (a,5) (b,1) becomes (a,2) (b,1).
    m_Entries.erase(
        std::unique(m_Entries.begin(), m_Entries.end(),
            [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first == b.first; }),
        m_Entries.end());
    m_Entries.shrink_to_fit();
}

int FirstPositionIndex::find(const QString& key) const
{
    const auto found = std::lower_bound(m_Entries.cbegin(), m_Entries.cend(), key, keyLess);
    return found != m_Entries.cend() && found->first == key ? found->second : -1;
}

} // namespace Simulation
} // namespace Zelcor
