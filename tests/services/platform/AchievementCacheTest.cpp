// The achievement cache file read at registration and written back, the sender's states, and the
// posting built-ins' checks.
#include "tests/services/platform/PlatformTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <vector>

#include "runner/services/ServicesState.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformStep.h"

namespace {
std::string Record(int32_t kind, const std::string& name, uint32_t value)
{
    std::string r;
    for (int i = 0; i < 4; ++i) r += char(uint32_t(kind) >> (8 * i));
    r += name;
    r += '\0';
    for (int i = 0; i < 4; ++i) r += char(value >> (8 * i));
    return r;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const AchievementCacheEntry& e : g_Services.achievements.entries) names.push_back(e.name);
    return names;
}
}

class AchievementCacheTest : public PlatformTest {
protected:
    std::string CacheFile() const { return save_ + "/playerachievementcache.dat"; }
    void Reload()
    {
        AchievementCache_Reset();
        Register();
        Printed();
    }
};

TEST_F(AchievementCacheTest, TwoRecordsAreReadAtRegistrationAndWrittenBackByteForByte)
{
    std::string file = Record(1, "ach_gold", 7) + Record(2, "board", 0x40490FDB);
    Put(CacheFile(), file);
    Reload();
    EXPECT_EQ(Names(), (std::vector<std::string>{"ach_gold", "board"}));
    std::filesystem::remove(CacheFile());
    PlatformServices_Shutdown();
    EXPECT_EQ(Get(CacheFile()), file);
}

TEST_F(AchievementCacheTest, ARecordCutShortEndsTheLoadAndTheFileKeepsTheRecordsBeforeIt)
{
    std::string whole = Record(1, "first", 1) + Record(3, "second", 2);
    for (size_t cut : {size_t(2), size_t(6), size_t(9)}) { // in the kind, in the name, in the value
        SCOPED_TRACE(cut);
        Put(CacheFile(), whole + Record(1, "third", 3).substr(0, cut));
        Reload();
        EXPECT_EQ(Names(), (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(Get(CacheFile()), whole);
    }
}

TEST_F(AchievementCacheTest, TheQueueHoldsAtMost2049Entries)
{
    std::string file;
    for (int i = 0; i < 2100; ++i) file += Record(1, "a" + std::to_string(i), uint32_t(i));
    Put(CacheFile(), file);
    Reload();
    ASSERT_EQ(g_Services.achievements.entries.size(), 2049u);
    EXPECT_EQ(g_Services.achievements.entries.back().name, "a2048");
    uint8_t value[4] = {};
    EXPECT_FALSE(AchievementCache_Add(1, "more", value));
    EXPECT_EQ(g_Services.achievements.entries.size(), 2049u);
}

// A huge file (sparse: 400 MB of zeros after two records, each 9 zero bytes a valid empty record) is read
// only up to what the queue can hold, and rewritten with the entries read. The child gets two seconds; reading
// the whole file would take far longer and gigabytes of memory.
TEST_F(AchievementCacheTest, AHugeFileIsReadOnlyUpToTheLimitAndRewritten)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string head = Record(1, "first", 1) + Record(2, "second", 2);
    EXPECT_EXIT(
        {
            alarm(2);
            Put(CacheFile(), head);
            if (truncate(CacheFile().c_str(), off_t(400) << 20) != 0) _exit(3);
            Reload();
            std::string file = Get(CacheFile());
            bool kept = g_Services.achievements.entries.size() == 2049u && Names()[1] == "second";
            bool rewritten = file.size() == head.size() + 2047 * 9 && file.compare(0, head.size(), head) == 0;
            std::error_code ignored;
            std::filesystem::remove_all(root_, ignored); // the child's own folders
            _exit(kept && rewritten ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");

    // Larger than any queue can fill with no entry to keep (one name without its end): rewritten empty.
    Put(CacheFile(), std::string(4, '\1') + std::string(ACHIEVEMENT_CACHE_FILE_LIMIT, 'n'));
    Reload();
    EXPECT_TRUE(g_Services.achievements.entries.empty());
    EXPECT_EQ(Get(CacheFile()), "");
    // Just within the limit it is a record cut short, as any other: read, nothing kept, the file left alone.
    const std::string cut = std::string(4, '\1') + std::string(ACHIEVEMENT_CACHE_FILE_LIMIT - 4, 'n');
    Put(CacheFile(), cut);
    Reload();
    EXPECT_TRUE(g_Services.achievements.entries.empty());
    EXPECT_EQ(Get(CacheFile()), cut);
}

// A name longer than an entry may hold ends the load like a record cut short, and is never added.
TEST_F(AchievementCacheTest, ANameAboveTheLimitEndsTheLoadAndIsNotAdded)
{
    const std::string kept = Record(1, "kept", 1);
    const std::string longest(ACHIEVEMENT_CACHE_NAME_LIMIT, 'x');
    Put(CacheFile(), kept + Record(1, longest, 2) + Record(1, longest + "y", 3) + Record(1, "after", 4));
    Reload();
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", longest}));
    EXPECT_EQ(Get(CacheFile()), kept + Record(1, longest, 2));
    uint8_t value[4] = {};
    EXPECT_FALSE(AchievementCache_Add(1, (longest + "y").c_str(), value));
    EXPECT_TRUE(AchievementCache_Add(1, "short", value));
    EXPECT_EQ(Names().size(), 3u);
}

// A cache file that is a symbolic link (to a file outside, or to nothing) is neither read nor written: the
// file it points at keeps every byte, and the link stays a link.
TEST_F(AchievementCacheTest, ALinkedCacheIsNeitherReadNorWrittenThroughTheLink)
{
    const std::filesystem::path outside = std::filesystem::path(save_).parent_path() / "outside-notes.txt";
    const std::string notes = Record(1, "a", 1) + "the user's own notes, no cache";
    for (bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file outside");
        std::filesystem::remove(outside);
        if (!dangling) Put(outside.string(), notes);
        std::filesystem::remove(CacheFile());
        std::filesystem::create_symlink(outside, CacheFile());
        AchievementCache_Reset();
        Register();
        EXPECT_NE(Printed().find("The achievement cache " + CacheFile() +
                                 " is a symbolic link; it is neither read nor written\n"),
                  std::string::npos);
        EXPECT_TRUE(g_Services.achievements.entries.empty());
        uint8_t value[4] = {};
        EXPECT_TRUE(AchievementCache_Add(1, "new", value)); // kept in the queue, not saved
        PlatformServices_Shutdown();
        EXPECT_TRUE(std::filesystem::is_symlink(CacheFile()));
        EXPECT_EQ(std::filesystem::exists(outside), !dangling);
        if (!dangling) {
            EXPECT_EQ(Get(outside.string()), notes);
        }
    }
    std::filesystem::remove(outside);
}

TEST_F(AchievementCacheTest, AnEmptyQueueLeavesAnExistingFileUntouched)
{
    Put(CacheFile(), "not a cache");
    AchievementCache_Reset();
    PlatformServices_Shutdown();
    EXPECT_EQ(Get(CacheFile()), "not a cache");
}

TEST_F(AchievementCacheTest, PostingBuiltinsCheckCountAndTypesAndChangeNothing)
{
    Put(CacheFile(), Record(1, "kept", 5));
    Reload();
    struct Case {
        const char* name;
        std::vector<Val> args;
        const char* error; // null: silent
    } cases[] = {
        {"achievement_post", {Val("a"), Val("b")}, "Illegal argument type"},
        {"achievement_post", {Val(1), Val(50)}, "Illegal argument type"},
        {"achievement_post", {Val("a")}, "Illegal argument count"},
        {"achievement_post", {Val("a"), Val(50)}, nullptr},
        {"achievement_increment", {Val("a"), Val("b")}, "Illegal argument type"},
        {"achievement_post_score", {Val("a"), Val(1), Val(2)}, "Illegal argument count"},
        {"Quenzel_PostScore", {Val("a"), Val(10)}, nullptr},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptValue> raw;
        for (Val& a : c.args) raw.push_back(a.v);
        Val result;
        Find(c.name)(result.v, nullptr, nullptr, int(raw.size()), raw.data());
        EXPECT_EQ(result.kind(), VALUE_REAL);
        EXPECT_EQ(result.real(), 0);
        std::string printed = Printed();
        if (c.error) EXPECT_NE(printed.find(c.error), std::string::npos) << printed;
        else EXPECT_EQ(printed, "");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Get(CacheFile()), Record(1, "kept", 5));
    EXPECT_EQ(Run("achievement_available").real(), 0);
    EXPECT_EQ(Run("openfeint_accept_challenge").text(), "");
}

// With a service present: a failed entry goes to the back after the cool-down, an unknown kind is dropped.
TEST_F(AchievementCacheTest, TheSenderMovesAFailedEntryBackAndCoolsDown)
{
    static std::vector<std::string> sent;
    sent.clear();
    AchievementCache_SetSendTestSeam([](int32_t, const char* name, const uint8_t*) { sent.push_back(name); });
    uint8_t value[4] = {1, 0, 0, 0};
    AchievementCache_Add(1, "a", value);
    AchievementCache_Add(9, "odd", value);
    AchievementCache_Add(2, "b", value);
    g_Services.achievements.available = true;

    AchievementCache_Pump();
    EXPECT_EQ(sent, std::vector<std::string>{"a"});
    AchievementCache_Pump(); // still waiting
    AchievementCache_Answer(ACHIEVEMENT_FAILED);
    AchievementCache_Pump();
    EXPECT_EQ(Names(), (std::vector<std::string>{"odd", "b", "a"}));
    for (int i = 0; i < ACHIEVEMENT_COOL_DOWN + 1; ++i) AchievementCache_Pump();
    EXPECT_EQ(sent.size(), 1u); // the step after the count reached 0 only returns to idle
    AchievementCache_Pump(); // the unknown kind is removed and starts another cool-down
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    for (int i = 0; i < ACHIEVEMENT_COOL_DOWN + 2; ++i) AchievementCache_Pump();
    EXPECT_EQ(sent, (std::vector<std::string>{"a", "b"}));
    AchievementCache_Answer(ACHIEVEMENT_DELIVERED);
    AchievementCache_Pump();
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    AchievementCache_SetSendTestSeam(nullptr);
}
