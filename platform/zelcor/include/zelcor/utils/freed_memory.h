#pragma once
// Memory freed after a large load (a data file's parse, the directory's answers) stays with the
// allocator that held it, tens of megabytes of it; this hands it back to the system.

namespace Zelcor {
namespace Utils {

// Hands back what the allocator keeps free; nothing where the C library cannot. It takes a good
// part of a frame after a large load: call it off the GUI thread.
void returnFreedMemory();

} // namespace Utils
} // namespace Zelcor
