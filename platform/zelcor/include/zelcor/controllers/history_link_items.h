#pragma once
// How far back a chat shows its history; All shows everything.

#include <QObject>

namespace Zelcor {
namespace Controllers {
namespace HistoryLinkItems {
Q_NAMESPACE

enum HistoryLink { Today = 0, LastWeek = 1, LastMonth = 2, LastThreeMonths = 3, All = 4 };
Q_ENUM_NS(HistoryLink)

} // namespace HistoryLinkItems
} // namespace Controllers
} // namespace Zelcor
