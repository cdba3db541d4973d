/*
 * Gives const-only access to an object tracked by DestructionObserver: construction, assignment
 * and null state are left to that base, and this class adds only typed access and comparison.
 */
#pragma once
// Read-only handle of a core-library object; see SharedPointer.

#include "zelcor/utils/shared_pointer.h"

namespace Zelcor {
namespace Utils {
namespace Const {

template <typename T> class SharedPointer : public DestructionObserver
{
public:
    // The cast only satisfies the base's constructor; data() restores const before a caller gets
    // the pointer.
    SharedPointer(const T* object = nullptr)
        : DestructionObserver(const_cast<T*>(object))
    { }
    // Implicit, so a mutable handle can be passed where a read-only one is expected.
    SharedPointer(const Utils::SharedPointer<T>& other)
        : DestructionObserver(other)
    { }
    SharedPointer(const SharedPointer& other)
        : DestructionObserver(other)
    { }
    SharedPointer& operator=(const SharedPointer& other)
    {
        DestructionObserver::operator=(other);
        return *this;
    }

    const T* data() const { return static_cast<const T*>(observed()); }
    const T* operator->() const { return data(); }
    // Precondition: the handle is not null, as nothing is checked here.
    const T& operator*() const { return *data(); }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const SharedPointer& other) const { return observed() == other.observed(); }
    bool operator!=(const SharedPointer& other) const { return observed() != other.observed(); }
};

} // namespace Const
} // namespace Utils
} // namespace Zelcor
