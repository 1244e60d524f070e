#pragma once

#include "platform/folder_lock.h"
#include "platform/services.h"

#include <filesystem>

namespace platform {

// Record files kept in one folder (the current directory for the program, a temporary
// folder for tests). A record is read and written in place, as a random-access file is:
// the file is opened for reading and writing (so a file the player may not write is
// refused at once), and only the record's own bytes are read or written. A failure
// names the file as it was asked for.
class DirectoryRecordFiles : public RecordFiles {
public:
    explicit DirectoryRecordFiles(std::filesystem::path folder);

    Bytes read(const std::string& fileName, std::size_t length, std::int32_t number) override;
    void write(const std::string& fileName, const Bytes& record, std::int32_t number) override;
    bool claimFolder() override { return lock_.claim(); }

private:
    std::filesystem::path pathOf(const std::string& fileName) const;

    std::filesystem::path folder_;
    FolderLock lock_;
};

} // namespace platform
