/*
 * Checks that machine::GetOSVer names the operating system from the record that a Display's
 * versionEx call fills in. VersionDisplay answers that call with a fixed record and return value,
 * and returns fixed values from the other Display calls. The parameterised suite runs one case per
 * row, covering each named version together with the values beside it. A separate test checks that
 * answers other than 1 name nothing.
 */
#include "machine/os_version.h"

#include "platform/services.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace {

using platform::VersionRecord;

// A display whose version call hands back a given record and answer.
class VersionDisplay : public platform::Display {
public:
    VersionDisplay(VersionRecord record, std::int32_t answer)
        : record_(std::move(record))
        , answer_(answer)
    {
    }

    // The other Display calls return fixed values: 96 dots per inch, no modes to enumerate, and 0
    // from a change of settings.
    std::int32_t dotsPerInchX() override { return 96; }
    bool enumDisplaySettings(std::int32_t, platform::DisplayMode&) override { return false; }
    std::int32_t changeDisplaySettings(const platform::DisplayMode&, std::uint32_t) override
    {
        return 0;
    }
    // The record is copied out whatever the answer, so a failing answer still comes with a full
    // record.
    std::int32_t versionEx(VersionRecord& record) override
    {
        record = record_;
        return answer_;
    }

private:
    VersionRecord record_;
    std::int32_t answer_;
};

struct VersionCase {
    std::uint32_t platformId;
    std::uint32_t major;
    std::uint32_t minor;
    std::string servicePack;
    std::uint8_t productType;
    std::uint16_t suiteMask;
    std::string name;
};

// Lets gtest print a failing case by its fields; the product type is widened to int so it prints
// as a number rather than as a character.
void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << c.platformId << "." << c.major << "." << c.minor << " sp \"" << c.servicePack
         << "\" type " << int{c.productType} << " suite " << c.suiteMask;
}

class GetOSVerTest : public testing::TestWithParam<VersionCase> {};

TEST_P(GetOSVerTest, NamesTheVersionOfTheRecord)
{
    const VersionCase& c = GetParam();
    // Every row is tried with the answer 1, the answer under which the rows expect names;
    // AFailingCallNamesNoVersion shows that 0, 2 and -1 give none.
    VersionDisplay display(
        VersionRecord{
            .platformId = c.platformId,
            .majorVersion = c.major,
            .minorVersion = c.minor,
            .csdVersion = c.servicePack,
            .suiteMask = c.suiteMask,
            .productType = c.productType,
        },
        1);
    EXPECT_EQ(machine::GetOSVer(display), c.name);
}

// Each row gives platform, major, minor, service-pack text, product type and suite mask, then the
// expected name, which is empty where GetOSVer names nothing. Neighbouring rows show where each
// choice turns: case and spaces in the service-pack text do not matter, since " c" names OSR2 like
// " C" and "a" names 98 SE like " A ". Platform 1 with minor 90 names Me even at major 7, NT 4
// ignores minor, pack, type and mask, and suite 130 names plain Server although 128 alone names
// DataCenter.
INSTANTIATE_TEST_SUITE_P(EveryRowAndItsNeighbours, GetOSVerTest,
    testing::Values(
        // platform 0: any version
        VersionCase{0, 3, 11, "", 0, 0, "Windows 3.x"},
        // platform 1: the minor version, then the upper-cased service-pack text
        VersionCase{1, 4, 0, "", 0, 0, "Windows 95"},
        VersionCase{1, 4, 0, " B", 0, 0, "Windows 95"},
        VersionCase{1, 4, 0, " C", 0, 0, "Windows 95 OSR2"},
        VersionCase{1, 4, 0, " c", 0, 0, "Windows 95 OSR2"},
        VersionCase{1, 4, 0, " A", 0, 0, "Windows 95"},
        VersionCase{1, 4, 10, "", 0, 0, "Windows 98"},
        VersionCase{1, 4, 10, " C", 0, 0, "Windows 98"},
        VersionCase{1, 4, 10, " A ", 0, 0, "Windows 98 SE"},
        VersionCase{1, 4, 10, "a", 0, 0, "Windows 98 SE"},
        VersionCase{1, 4, 90, " A", 0, 0, "Windows Me"},
        VersionCase{1, 7, 90, "", 0, 0, "Windows Me"},
        VersionCase{1, 4, 3, "", 0, 0, ""},
        // platform 2, major 3 and 4
        VersionCase{2, 3, 0, "", 0, 0, "Windows NT 3"},
        VersionCase{2, 3, 1, "", 0, 0, "Windows NT 3.1"},
        VersionCase{2, 3, 5, "", 0, 0, "Windows NT 3.5"},
        VersionCase{2, 3, 51, "", 0, 0, "Windows NT 3.51"},
        VersionCase{2, 3, 2, "", 0, 0, ""},
        VersionCase{2, 4, 0, "", 0, 0, "Windows NT 4"},
        VersionCase{2, 4, 90, "Service Pack 6", 3, 2, "Windows NT 4"},
        // platform 2, 5.0: the product type, then the whole suite mask
        VersionCase{2, 5, 0, "", 1, 0, "Windows 2000 Professional"},
        VersionCase{2, 5, 0, "", 1, 128, "Windows 2000 Professional"},
        VersionCase{2, 5, 0, "", 3, 2, "Windows 2000 Advanced Server"},
        VersionCase{2, 5, 0, "", 3, 128, "Windows 2000 DataCenter Server"},
        VersionCase{2, 5, 0, "", 3, 130, "Windows 2000 Server"},
        VersionCase{2, 5, 0, "", 3, 0, "Windows 2000 Server"},
        VersionCase{2, 5, 0, "", 2, 2, ""},
        VersionCase{2, 5, 0, "", 0, 0, ""},
        // platform 2, 5.1
        VersionCase{2, 5, 1, "", 1, 512, "Windows XP Home Edition"},
        VersionCase{2, 5, 1, "", 1, 768, "Windows XP Professional"},
        VersionCase{2, 5, 1, "", 1, 0, "Windows XP Professional"},
        VersionCase{2, 5, 1, "Service Pack 2", 1, 256, "Windows XP Professional"},
        VersionCase{2, 5, 1, "", 3, 2, "Windows .NET Enterprise Server"},
        VersionCase{2, 5, 1, "", 2, 2, "Windows .NET Enterprise Server"},
        VersionCase{2, 5, 1, "", 3, 0, "Windows .NET Server"},
        VersionCase{2, 5, 1, "", 3, 512, "Windows .NET Server"},
        VersionCase{2, 5, 1, "", 3, 18, "Windows .NET Server"},
        // versions and platforms the table does not know
        VersionCase{2, 5, 2, "", 1, 0, ""},
        VersionCase{2, 6, 0, "", 1, 0, ""},
        VersionCase{2, 10, 0, "", 1, 0, ""},
        VersionCase{3, 5, 1, "", 1, 0, ""}));

TEST(GetOSVer, AFailingCallNamesNoVersion)
{
    // Answers on both sides of 1, and a negative one, must each give the empty name for a 5.1
    // workstation record.
    for (const std::int32_t answer : {0, 2, -1}) {
        VersionDisplay display(
            VersionRecord{.platformId = 2,
                .majorVersion = 5,
                .minorVersion = 1,
                .csdVersion = "",
                .productType = 1},
            answer);
        EXPECT_EQ(machine::GetOSVer(display), "") << "answer " << answer;
    }
}

} // namespace
