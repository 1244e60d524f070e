#include "platform/qt/qt_programs.h"

#include "platform/fake/fake_platform.h"
#include "qt_machine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// A start that cannot happen answers false. (That a start runs the one program named,
// and nothing else, is shown end to end: tests/e2e/start_program_e2e.sh.)
TEST(QtPrograms, APathThatCannotRunAnswersFailure)
{
    QtMachine::ensureApplication();
    platform::fake::TemporaryFolder folder;
    const auto at = [&](const char* name) { return (folder.path() / name).string(); };
    std::ofstream(at("not executable")) << "#!/bin/sh\ntouch ran\n";
    std::filesystem::create_directory(at("a folder"));

    platform::qt::QtPrograms programs;
    for (const std::string& path : {std::string(), at("absent"), at("not executable"), at("a folder"),
                                    std::string("/bin/true; touch x")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(programs.start(path));
    }
    EXPECT_FALSE(std::filesystem::exists(at("ran")));
}
