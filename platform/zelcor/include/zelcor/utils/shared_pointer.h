#pragma once
// Handle of a core-library object: reads as null once the object is destroyed; copies watch the
// same object. The handle never deletes the object.

#include "zelcor/utils/destruction_observer.h"

namespace Zelcor {
namespace Utils {

template <typename T> class SharedPointer : public DestructionObserver
{
public:
    SharedPointer(T* object = nullptr)
        : DestructionObserver(object)
    { }
    SharedPointer(const SharedPointer& other)
        : DestructionObserver(other)
    { }
    SharedPointer& operator=(const SharedPointer& other)
    {
        DestructionObserver::operator=(other);
        return *this;
    }

    T* data() const { return static_cast<T*>(observed()); }
    T* operator->() const { return data(); }
    T& operator*() const { return *data(); }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const SharedPointer& other) const { return observed() == other.observed(); }
    bool operator!=(const SharedPointer& other) const { return observed() != other.observed(); }
};

} // namespace Utils
} // namespace Zelcor
