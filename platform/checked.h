#pragma once

#include "platform/runtime_error.h"

#include <concepts>
#include <cstdint>

// Arithmetic that the runtime tests for overflow: a result outside the type's range
// raises the "Overflow" run-time error instead of wrapping.
namespace platform::checked {

template <std::signed_integral T>
T add(T a, T b)
{
    T r{};
    if (__builtin_add_overflow(a, b, &r))
        throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

template <std::signed_integral T>
T sub(T a, T b)
{
    T r{};
    if (__builtin_sub_overflow(a, b, &r))
        throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

template <std::signed_integral T>
T mul(T a, T b)
{
    T r{};
    if (__builtin_mul_overflow(a, b, &r))
        throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

// Narrowing that the runtime tests, such as a 32-bit value stored into a 16-bit variable.
template <std::signed_integral To, std::integral From>
To narrow(From v)
{
    To r{};
    if (__builtin_add_overflow(v, From{0}, &r))
        throw RuntimeError(ErrorNumber::Overflow);
    return r;
}

} // namespace platform::checked
