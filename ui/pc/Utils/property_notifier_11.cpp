#include "Utils/property_notifier_11.h"

#include <utility>

namespace Utils {

Functor::Functor(std::function<void()> function, QObject* parent)
    : QObject(parent)
    , m_Function(std::move(function))
{ }

void Functor::exec()
{
    if (m_Function)
        m_Function();
}

} // namespace Utils
