// Locale codes from the environment, the machine id behind the secure map key, and the OS variables.
#include "tests/services/platform/PlatformTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>

#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/files/MachineId.h"

// Runs the locale, machine id and operating system built-ins against an environment the fixture
// controls. SetUp saves and clears the locale variables so that the host's own locale cannot reach
// an answer. TearDown puts them back and lifts the machine id path override before the base
// fixture cleans up, because both outlive a single test. The tests set variables or drop the save
// area themselves and read the answers through Run or Device_GetMachineId.
class OsFactsTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // The flag tells an unset variable from one set to an empty string: both store an
            // empty value, but TearDown must unset the first and set the second again. The value
            // is copied because getenv's pointer may not survive the unsetenv that follows.
            saved_.push_back({name, value ? value : "", value != nullptr});
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (const Saved& s : saved_) {
            if (s.set) setenv(s.name, s.value.c_str(), 1);
            else unsetenv(s.name);
        }
        MachineId_SetFileTestSeam(nullptr);
        PlatformTest::TearDown();
    }
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved_;
};

TEST_F(OsFactsTest, LanguageAndRegionComeFromTheLocale)
{
    // Language and region are judged apart. An unlisted language gives "--", yet zz_ZZ and
    // sr_RS@latin still yield ZZ and RS, with any encoding or modifier cut off. C has no region
    // part, so its region is empty.
    struct Case {
        const char* variable;
        const char* value;
        const char* language;
        const char* region;
    } cases[] = {
        {"LANG", "de_DE.UTF-8", "de", "DE"},
        {"LANG", "en_GB.UTF-8", "en", "GB"},
        {"LANG", "zz_ZZ", "--", "ZZ"},
        {"LANG", "C", "--", ""},
        {"LANG", "sr_RS@latin", "--", "RS"},
        {"LC_MESSAGES", "fil_PH", "fil", "PH"},
        {"LC_ALL", "pt_BR.UTF-8", "pt", "BR"},
    };
    setenv("LANG", "fr_FR.UTF-8", 1); // below LC_MESSAGES and LC_ALL
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv(c.variable, c.value, 1);
        EXPECT_EQ(Run("os_get_language").text(), c.language);
        EXPECT_EQ(Run("os_get_region").text(), c.region);
        // The next case overwrites LANG, but a leftover LC_MESSAGES or LC_ALL would outrank it.
        // LANG still holds sr_RS@latin when fil_PH and pt_BR are tried, so those answers prove the
        // precedence.
        if (std::string(c.variable) != "LANG") unsetenv(c.variable);
    }
}

TEST_F(OsFactsTest, TheMachineIdFallsBackToAPrivateIdInTheSaveAreaAndIsNeverUnsupported)
{
    // A path that does not exist forces the fallback, whatever id the host has.
    MachineId_SetFileTestSeam((root_ + "/no-such-id").c_str());
    std::string id = Device_GetMachineId();
    EXPECT_NE(id, "NOT SUPPORTED");
    EXPECT_EQ(id.size(), 32u);
    struct stat info {};
    ASSERT_EQ(stat((save_ + "/.machine-id").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Printed().find(id), std::string::npos);

    Files_Reset(); // no save area at all: still an id, the same for the whole run
    std::string own = Device_GetMachineId();
    EXPECT_NE(own, "NOT SUPPORTED");
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(Device_GetMachineId(), own);
}

TEST_F(OsFactsTest, FixedFactsAndTheKernelVersion)
{
    EXPECT_EQ(Run("url_get_domain").text(), "localhost");
    EXPECT_EQ(Run("code_is_compiled").real(), 1);
    EXPECT_EQ(Run("Quenzel_GetDevice").real(), -1);
    EXPECT_GT(g_Instance.builtins.osVersion, 65536); // any kernel since 1.0
    EXPECT_GE(Run("get_timer").real(), 0);
}
