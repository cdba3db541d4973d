/*
 * Runs stored callables where a slot or a property read is expected: Functor calls its function
 * from exec, and the notifier's getters return a callable's result, or the base class's value
 * while none is set.
 */
#include "Utils/property_notifier_11.h"

#include <utility>

namespace Utils {

Functor::Functor(std::function<void()> function, QObject* parent)
    : QObject(parent)
    , m_Function(std::move(function))
{ }

void Functor::exec()
{
    // Calling an empty std::function would throw std::bad_function_call, so exec does nothing
    // then.
    if (m_Function)
        m_Function();
}

PropertyNotifier11::PropertyNotifier11(
    const QObject* object, const char* property, QMetaType::Type type, QObject* parent)
    : Zelcor::Utils::PropertyNotifier(object, property, type, parent)
{ }

PropertyNotifier11::PropertyNotifier11(
    const Zelcor::Utils::PropertyNotifier* parentNotifier, const char* property, QMetaType::Type type)
    : Zelcor::Utils::PropertyNotifier(parentNotifier, property, type)
{ }

// Passing an empty function brings back the base class's value.
void PropertyNotifier11::setObjectGetter(std::function<QObject*()> getter)
{
    m_ObjectGetter = std::move(getter);
}

void PropertyNotifier11::setBoolGetter(std::function<bool()> getter)
{
    m_BoolGetter = std::move(getter);
}

QObject* PropertyNotifier11::getAsObject() const
{
    return m_ObjectGetter ? m_ObjectGetter() : Zelcor::Utils::PropertyNotifier::getAsObject();
}

bool PropertyNotifier11::getAsBool() const
{
    return m_BoolGetter ? m_BoolGetter() : Zelcor::Utils::PropertyNotifier::getAsBool();
}

} // namespace Utils
