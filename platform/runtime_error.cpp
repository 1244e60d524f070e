/*
 * Builds the runtime's error texts. standardMessage supplies the message for each number, and
 * RuntimeError carries the number, the message and an optional file name. notice formats the error
 * for a dialog and line formats it for the error output, while runtimeErrorOf maps any
 * std::exception to a RuntimeError at the handler boundary.
 */
#include "platform/runtime_error.h"

#include <new>

namespace platform {

std::string standardMessage(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::InvalidProcedureCall: return "Invalid procedure call or argument";
    case ErrorNumber::TypeMismatch: return "Type mismatch";
    case ErrorNumber::Overflow: return "Overflow";
    case ErrorNumber::DivisionByZero: return "Division by zero";
    case ErrorNumber::OutOfMemory: return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::InternalError: return "Internal error";
    case ErrorNumber::BadFileNameOrNumber: return "Bad file name or number";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::DeviceIoError: return "Device I/O error";
    case ErrorNumber::BadRecordLength: return "Bad record length";
    case ErrorNumber::DiskFull: return "Disk full";
    case ErrorNumber::PermissionDenied: return "Permission denied";
    case ErrorNumber::PathFileAccessError: return "Path/File access error";
    case ErrorNumber::ResourceNotFound: return "Resource with identifier not found";
    }
    // Reached for any value that has no case above.
    return "Application-defined or object-defined error";
}

RuntimeError::RuntimeError(ErrorNumber number)
    : RuntimeError(number, standardMessage(number))
{
}

RuntimeError::RuntimeError(ErrorNumber number, const std::string& message)
    : std::runtime_error(message), number_(number)
{
}

RuntimeError runtimeErrorOf(const std::exception& exception)
{
    // Copied whole, so a file name set by concerning is kept.
    if (const auto* error = dynamic_cast<const RuntimeError*>(&exception))
        return *error;
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return RuntimeError(ErrorNumber::OutOfMemory);
    return RuntimeError(ErrorNumber::InternalError);
}

RuntimeError RuntimeError::concerning(const std::string& fileName) const
{
    // Works on a copy, so the original keeps no file name.
    RuntimeError error(*this);
    error.fileName_ = fileName;
    return error;
}

namespace {

std::string heading(ErrorNumber number)
{
    return "Run-time error '" + std::to_string(static_cast<std::int32_t>(number)) + "':";
}

} // namespace

std::string RuntimeError::notice() const
{
    // Two carriage returns separate heading and message: "Run-time error '6':\r\rOverflow".
    return heading(number_) + "\r\r" + what();
}

std::string RuntimeError::line(const std::string& programName) const
{
    std::string text = programName + ": ";
    // With no file name the line has only the program name: "zarno: Run-time error '6': Overflow".
    if (!fileName_.empty())
        text += fileName_ + ": ";
    return text + heading(number_) + " " + what();
}

} // namespace platform
