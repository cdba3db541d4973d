#pragma once
// The base library's ordered list: Qt's implicitly shared list under the library's name.

#include <QList>

namespace Qor {
namespace Container {

template <typename T> using List = QList<T>;

} // namespace Container
} // namespace Qor
