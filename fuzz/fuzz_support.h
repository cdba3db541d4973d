#pragma once
// What every fuzz target shares: the input as Qt bytes, and a process set up once with the log
// records of refused input switched off (writing them would be most of the work).

#include "qor/core/logging/apache_logger.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

// A check the fuzzer reports as a crash when it fails.
inline void expect(bool condition)
{
    if (!condition)
        __builtin_trap();
}

inline void setUp(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    Qor::Core::Logging::ApacheLogger::Stop();
}

} // namespace Fuzz

#define KELO_FUZZ_SETUP                                                                                                \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                                       \
    {                                                                                                                  \
        Fuzz::setUp(argc, argv);                                                                                       \
        return 0;                                                                                                      \
    }
