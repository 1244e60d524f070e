#include "machine/player_record.h"
#include "platform/runtime_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using machine::decodePlayerRecord;
using machine::encodePlayerRecord;
using machine::playerrec;
using platform::Bytes;
using platform::ErrorNumber;
using platform::RuntimeError;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

bool isDamagedRecordError(const RuntimeError& error)
{
    return error.number() == ErrorNumber::TypeMismatch ||
           error.number() == ErrorNumber::BadRecordLength;
}

// Whatever a file holds, reading it either refuses it as damaged or gives a record that
// is written back as 40 bytes and read again unchanged.
void checkReadRecordRewrites(const Bytes& fileBytes)
{
    playerrec record;
    try {
        record = decodePlayerRecord(fileBytes);
    } catch (const RuntimeError& error) {
        require(isDamagedRecordError(error));
        return;
    }
    const Bytes rewritten = encodePlayerRecord(record);
    require(rewritten.size() == machine::RecordLength);
    require(decodePlayerRecord(rewritten) == record);
}

// Whatever the name (even bytes that are not UTF-8), writing it either refuses it as too
// long or gives a record that reads back and is written again byte for byte.
void checkNameWrites(const std::string& name)
{
    Bytes written;
    try {
        written = encodePlayerRecord(playerrec{name, 1, -2, 3, -4, 5, 8, 1});
    } catch (const RuntimeError& error) {
        require(error.number() == ErrorNumber::BadRecordLength);
        return;
    }
    require(written.size() == machine::RecordLength);
    require(encodePlayerRecord(decodePlayerRecord(written)) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes input(data, data + size);
    checkReadRecordRewrites(input);
    checkNameWrites(std::string(input.begin(), input.end()));
    return 0;
}
