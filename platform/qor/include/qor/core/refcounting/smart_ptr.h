#pragma once
// A reference-counted handle of an object. Copies share the object; it is deleted (by the
// deleter given at creation, delete by default) when the last handle lets go. Counting is
// thread-safe. Holders only copy and release handles; they never free the object themselves.

#include <QHashFunctions>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Qor {
namespace Core {
namespace Refcounting {

template <typename T> class SmartPtr
{
public:
    SmartPtr() = default;
    SmartPtr(std::nullptr_t) { }
    // Takes ownership of object.
    explicit SmartPtr(T* object)
        : m_Ptr(object)
    { }
    // Takes ownership of object; deleter(object) frees it (for example deleteLater of a QObject).
    template <typename Deleter>
    SmartPtr(T* object, Deleter deleter)
        : m_Ptr(object, std::move(deleter))
    { }
    template <typename U, typename = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    SmartPtr(const SmartPtr<U>& other)
        : m_Ptr(other.m_Ptr)
    { }

    template <typename... Args> static SmartPtr create(Args&&... args)
    {
        SmartPtr result;
        result.m_Ptr = std::make_shared<T>(std::forward<Args>(args)...);
        return result;
    }

    T* get() const { return m_Ptr.get(); }
    T* operator->() const { return m_Ptr.get(); }
    T& operator*() const { return *m_Ptr; }
    explicit operator bool() const { return m_Ptr != nullptr; }
    bool isNull() const { return m_Ptr == nullptr; }

    // Lets go of this handle's reference; the handle reads null afterwards.
    void release() { m_Ptr.reset(); }
    // How many handles share the object (0 for a null handle).
    long useCount() const { return m_Ptr.use_count(); }

    template <typename U> SmartPtr<U> dynamicCast() const
    {
        SmartPtr<U> result;
        result.m_Ptr = std::dynamic_pointer_cast<U>(m_Ptr);
        return result;
    }
    template <typename U> SmartPtr<U> staticCast() const
    {
        SmartPtr<U> result;
        result.m_Ptr = std::static_pointer_cast<U>(m_Ptr);
        return result;
    }

    template <typename U> bool operator==(const SmartPtr<U>& other) const { return m_Ptr == other.m_Ptr; }
    template <typename U> bool operator!=(const SmartPtr<U>& other) const { return m_Ptr != other.m_Ptr; }
    bool operator==(std::nullptr_t) const { return m_Ptr == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_Ptr != nullptr; }

private:
    template <typename U> friend class SmartPtr;

    std::shared_ptr<T> m_Ptr;
};

template <typename T> inline uint qHash(const SmartPtr<T>& pointer, uint seed = 0)
{
    return ::qHash(static_cast<const void*>(pointer.get()), seed);
}

} // namespace Refcounting
} // namespace Core
} // namespace Qor
