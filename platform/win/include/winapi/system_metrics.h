#pragma once
// GetSystemMetrics of the Windows API for the frame metrics the window placement uses: the values
// Windows 10 gives a program that is not DPI-aware (96 dots per inch).

namespace WinApi {

constexpr int SM_CYCAPTION = 4;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXPADDEDBORDER = 92;

// 0 for a metric not listed above, as Windows answers an unknown index.
int GetSystemMetrics(int index);

} // namespace WinApi
