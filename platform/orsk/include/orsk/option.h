#pragma once
// A value that may be missing: what a synchronous capture gives back, so that "nothing captured"
// cannot be mistaken for a picture.

#include <utility>

namespace OrskClient {

template <typename T> class Option
{
public:
    Option() = default;
    static Option some(T value) { return Option(std::move(value)); }
    static Option none() { return Option(); }

    bool hasValue() const { return m_HasValue; }
    bool isNone() const { return !m_HasValue; }
    // The held value, or a default-constructed one (a null picture) when there is none.
    const T& value() const { return m_Value; }
    T valueOr(const T& fallback) const { return m_HasValue ? m_Value : fallback; }

private:
    explicit Option(T value)
        : m_Value(std::move(value))
        , m_HasValue(true)
    { }

    T m_Value {};
    bool m_HasValue = false;
};

} // namespace OrskClient
