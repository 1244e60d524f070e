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
    // The same error, naming the file it concerns.
    RuntimeError concerning(const std::string& fileName) const;

    ErrorNumber number() const { return number_; }
    // The file whose operation failed, or "".
    const std::string& fileName() const { return fileName_; }
    // "Run-time error '6':" and the message, as the runtime shows them.
    std::string notice() const;
    // The same on one line of the error output, after the program's name and the file
    // concerned: "zarno: zarno1.dat: Run-time error '75': Path/File access error".
    std::string line(const std::string& programName) const;

private:
    ErrorNumber number_;
    std::string fileName_;
};

// The run-time error that an exception reaching a handler's boundary stands for: a
// run-time error is itself, running out of memory is "Out of memory", and any other
// exception of the standard library is the runtime's internal error.
RuntimeError runtimeErrorOf(const std::exception& exception);

// The runtime's own text for each error number.
std::string standardMessage(ErrorNumber number);

} // namespace platform
