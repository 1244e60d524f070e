#pragma once

#include "machine/zarno.h"
#include "platform/fake/fake_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// The machine on the fake platform, started as the program starts it.
class MachineTest : public testing::Test {
protected:
    // Runs the start procedure; answers false when start-up ended the program.
    bool start()
    {
        try {
            window = machine::Main(fake.services(), values);
        } catch (const platform::fake::ProgramEnded&) {
            return false;
        }
        return true;
    }

    platform::Bytes fileBytes(const std::string& name) const
    {
        std::ifstream in(fake.file(name), std::ios::binary);
        return platform::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void writeFile(const std::string& name, const platform::Bytes& bytes) const
    {
        std::ofstream out(fake.file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    platform::fake::FakePlatform fake;
    machine::WorkingValues values;
    std::unique_ptr<machine::zarno> window;
};
