#pragma once
// A set of texts kept in one open-addressed table.
//
// The data file's reader keeps a set of the texts it has read, so that each recurring text is
// kept once, and of the values that must differ between records. A hash set's nodes, one per text
// and freed when the reading ends, would lie between the texts kept and leave holes the allocator
// cannot hand back to the system.

#include <QString>
#include <QVector>

namespace Zelcor {
namespace Simulation {

class TextSet
{
public:
    // The text held equal to `text`, after adding `text` when none is. An empty text is never
    // held and comes back as it is.
    QString intern(const QString& text);
    bool contains(const QString& text) const;
    void insert(const QString& text) { intern(text); }

private:
    // The slot holding `text`, or the empty slot where it would go.
    int slotOf(const QString& text) const;
    void grow();

    QVector<QString> m_Slots; // a power of two of them, at most half in use
    int m_Count = 0;
};

} // namespace Simulation
} // namespace Zelcor
