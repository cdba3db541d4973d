#pragma once
// Graphics preparation of the first instance, before any window exists.

namespace Zelcor {
namespace Utils {

class GPUSettings
{
public:
    static void initialize();
};

} // namespace Utils
} // namespace Zelcor
