#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// The run-time errors the program can raise, numbered as the runtime numbers them.
enum class ErrorNumber : std::int32_t {
    InvalidProcedureCall = 5,
    TypeMismatch = 13,
    Overflow = 6,
    DivisionByZero = 11,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    InternalError = 51,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    BadRecordLength = 59,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    ResourceNotFound = 326,
};

// A run-time error: it travels up to the handler dispatch, which shows the runtime's
// message and ends the program, unless a handler that catches its own errors takes it.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorNumber number);
    RuntimeError(ErrorNumber number, const std::string& message);

    ErrorNumber number() const { return number_; }
    // "Run-time error '6':" and the message, as the runtime shows them.
    std::string notice() const;

private:
    ErrorNumber number_;
};

// The runtime's own text for each error number.
std::string standardMessage(ErrorNumber number);

} // namespace platform
