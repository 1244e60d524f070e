#pragma once

#include "platform/services.h"

#include <filesystem>

namespace platform {

// Record files kept in one folder (the current directory for the program, a temporary
// folder for tests). A record is written by replacing the whole file through a
// temporary file and a rename, so that a failure part-way never leaves a half-written
// player file behind.
class DirectoryRecordFiles : public RecordFiles {
public:
    explicit DirectoryRecordFiles(std::filesystem::path folder);

    Bytes read(const std::string& fileName, std::size_t length, std::int32_t number) override;
    void write(const std::string& fileName, const Bytes& record, std::int32_t number) override;

private:
    std::filesystem::path pathOf(const std::string& fileName) const;

    std::filesystem::path folder_;
};

} // namespace platform
