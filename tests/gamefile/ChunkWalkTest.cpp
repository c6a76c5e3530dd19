// The container walk and the dispatcher: unknown, empty, skipped and truncated chunks, the length check.
#include <gtest/gtest.h>

#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/ChunkWalker.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tests/gamefile/LogCapture.h"

#include <cstring>

using namespace datafile;

namespace {

int g_spriteCalls = 0;
// Takes the place of the sprite loader and only counts. Returning true reports success, so a
// failed load in these tests comes from the walk or the dispatcher, not from here.
bool CountSprites(const ChunkBody&)
{
    ++g_spriteCalls;
    return true;
}

class ChunkWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_spriteCalls = 0;
        ASSERT_TRUE(Chunk_SetLoaderTestSeam("SPRT", CountSprites));
    }
    void TearDown() override { Chunk_ClearLoadersTestSeam(); }
};

// Builds a container with a general chunk first and then the listed chunks in order; a tag may
// repeat. The counts are in 32-bit words, so {"SPRT", 2} gives a body of 8 bytes and a count of 0
// gives an empty body.
std::vector<uint8_t> FileWith(const std::vector<std::pair<std::string, uint32_t>>& chunks)
{
    DataFileWriter file;
    writeGeneralChunk(file, {});
    for (const auto& [tag, words] : chunks) {
        ChunkWriter& c = file.chunk(tag);
        for (uint32_t i = 0; i < words; ++i) c.u32(i);
    }
    return file.build();
}

TEST_F(ChunkWalk, OnlyKnownTagsOfTheTableCanBeFilled)
{
    EXPECT_FALSE(Chunk_SetLoaderTestSeam("ABCD", CountSprites));
    EXPECT_FALSE(Chunk_SetLoaderTestSeam("GEN8", CountSprites)); // read by the dispatcher itself
    EXPECT_FALSE(Chunk_SetLoaderTestSeam("STRG", CountSprites)); // always skipped
    EXPECT_TRUE(Chunk_SetLoaderTestSeam("ROOM", CountSprites));
}

// Both SPRT chunks are logged with their sizes, 0 and 8 bytes, but the loader runs once, for the
// second. HELP and STAT carry data without a loader being set here, and still must not be logged
// as unknown.
TEST_F(ChunkWalk, EmptyChunksAreSkippedWithoutTheirLoader)
{
    std::vector<uint8_t> file = FileWith({{"SPRT", 0}, {"HELP", 3}, {"STAT", 1}, {"SPRT", 2}});
    LogCapture log;
    EXPECT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    EXPECT_EQ(g_spriteCalls, 1);
    EXPECT_TRUE(log.has("Process Chunk: SPRT   0\n"));
    EXPECT_TRUE(log.has("Process Chunk: SPRT   8\n"));
    EXPECT_FALSE(log.has("unknown"));
}

TEST_F(ChunkWalk, UnknownTagIsLoggedTheWalkGoesOnAndTheLoadFails)
{
    std::vector<uint8_t> file = FileWith({{"ABCD", 1}, {"SPRT", 1}});
    LogCapture log;
    EXPECT_FALSE(Runner_ProcessChunks(file.data(), file.size()));
    // The tag's four bytes read as a little-endian number.
    EXPECT_TRUE(log.has("unknown Chunk ABCD:1145258561\n")) << log.text();
    // The SPRT chunk stands after the unknown one, so this one call shows that the walk went on
    // although the result is false.
    EXPECT_EQ(g_spriteCalls, 1);
}

TEST_F(ChunkWalk, ContainerLengthMustMatchTheSize)
{
    std::vector<uint8_t> file = FileWith({{"SPRT", 1}});
    struct Case {
        const char* name;
        int64_t lengthDelta;
        size_t cut;
    };
    const Case cases[] = {{"length too small", -4, 0}, {"length too large", +4, 0}, {"file cut short", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bad = file;
        // The length word at offset 4 counts the bytes after the 8-byte header. Shifting it by 4
        // either way, or cutting 2 bytes while it stays, breaks the match with the size.
        uint32_t length = uint32_t(int64_t(ChunkReader::Word(&bad[4])) + c.lengthDelta);
        memcpy(&bad[4], &length, 4);
        bad.resize(bad.size() - c.cut);
        // SetUp runs once for the test, not per case, so the count is reset here.
        g_spriteCalls = 0;
        int visited = 0;
        EXPECT_EQ(Chunk_Walk(bad.data(), bad.size(), [&](const ChunkBody&) { ++visited; }), ChunkWalkResult::NotContainer);
        EXPECT_EQ(visited, 0);
        EXPECT_FALSE(Runner_ProcessChunks(bad.data(), bad.size()));
        EXPECT_EQ(g_spriteCalls, 0);
    }
}

TEST_F(ChunkWalk, ChunkRunningPastTheEndStopsTheWalk)
{
    std::vector<uint8_t> file = FileWith({{"SPRT", 1}, {"SPRT", 4}});
    size_t body, size;
    // This finds the first SPRT, whose body is one word; body + size is then where the second
    // chunk's tag starts, and its length sits 4 bytes further on.
    ASSERT_TRUE(locateChunk(file, "SPRT", &body, &size));
    // The second chunk claims more than is left.
    size_t second = body + size;
    // Near the top of the 32-bit range, so an end computed in 32 bits would wrap: 0x100 +
    // 0xFFFFFFF0 gives 0xF0, which looks in bounds.
    uint32_t huge = 0xFFFFFFF0;
    memcpy(&file[second + 4], &huge, 4);
    std::vector<std::string> tags;
    EXPECT_EQ(Chunk_Walk(file.data(), file.size(), [&](const ChunkBody& b) { tags.push_back(b.tag); }),
              ChunkWalkResult::Truncated);
    EXPECT_EQ(tags.back(), "SPRT");
    LogCapture log;
    EXPECT_FALSE(Runner_ProcessChunks(file.data(), file.size()));
    // The first SPRT was loaded before the bad length was met; a count of 1 shows that the second
    // never reached the loader.
    EXPECT_EQ(g_spriteCalls, 1);
    EXPECT_TRUE(log.has("The data ends inside a chunk\n"));
}

TEST_F(ChunkWalk, HeaderOnlyContainerWalksNothing)
{
    // A length of 0 agrees with a size of 8, so this is a valid container with no chunks, and the
    // load succeeds even without a general chunk.
    const uint8_t empty[8] = {'F', 'O', 'R', 'M', 0, 0, 0, 0};
    EXPECT_TRUE(Runner_ProcessChunks(empty, sizeof empty));
    const uint8_t text[] = "not a data file";
    EXPECT_FALSE(Runner_ProcessChunks(text, sizeof text));
}

} // namespace

// "options.ini" beside the data file is opened and read when the game is loaded.
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/gamefile/GameFile.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

#include <filesystem>
#include <fstream>

namespace {
TEST(GameFileLoad, OptionsIniBesideTheDataFileIsRead)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vexa-gamefile-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<uint8_t> data = buildGeneralFile();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(dir / "game.win", std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    std::ofstream(dir / "options.ini") << "[Windows]\nSleepMargin=4\n[DEFAULT]\nTrace=1\n[IO_VIRTUAL_BUTTONS]\nCount=0\n";
    g_Process.options = RunnerOptions{};
    g_Process.options.sleepMargin = 2;
    g_Process.options.sleepMarginGiven = true; // "-sleepmargin 2" wins over the key
    g_GameFile.paths.dataFilePath = (dir / "game.win").string();
    LogCapture log;
    ASSERT_TRUE(RunnerLoadGame(nullptr));
    EXPECT_TRUE(log.has("Checking if INIFile " + (dir / "options.ini").string() + " Exists\n"));
    EXPECT_TRUE(log.has("IFF wad found\n"));
    ASSERT_NE(Runner_OptionsIni(), nullptr);
    EXPECT_NE(Runner_OptionsIni()->FindSection("IO_VIRTUAL_BUTTONS"), nullptr);
    EXPECT_EQ(Runner_SleepMargin(), 2);
    EXPECT_TRUE(Runner_TraceOn());
    EXPECT_EQ(g_GameFile.loaded.data.size, data.size());

    // The second load uses the same data file but no ini, and Runner_OptionsIni must be null after
    // it, so the first load's ini may not survive.
    Runner_FreeGameData();
    fs::remove(dir / "options.ini");
    LogCapture second;
    ASSERT_TRUE(RunnerLoadGame(nullptr));
    EXPECT_TRUE(second.has("!!!!No INI File " + (dir / "options.ini").string() + "\n"));
    EXPECT_EQ(Runner_OptionsIni(), nullptr);
    Runner_FreeGameData();
    g_GameFile.paths.dataFilePath.clear();
    g_Process.options = RunnerOptions{};
    fs::remove_all(dir);
}

// With a window the reason a file is no game is shown in a box, and the console has it too.
TEST(GameFileLoad, WithADisplayTheReasonReachesTheConsoleBesideTheBox)
{
    // Static so that the lambda can reach it without a capture; cleared first because it keeps its
    // text if the test runs again in the same process.
    static std::string boxed;
    boxed.clear();
    g_CoreUpCalls.errorDisplay.messageBox = [](const char* text, const char*) {
        boxed += text;
        return 1;
    };
    const bool wasHeadless = g_Process.headless;
    g_Process.headless = false;
    g_Process.returnToCallerGame = true; // the load answers false rather than ending the process
    g_GameFile.paths.dataFilePath = (std::filesystem::temp_directory_path() / "vexa-no-such-game.win").string();
    LogCapture log;
    EXPECT_FALSE(RunnerLoadGame(nullptr));
    const std::string text = "Unable to find game!!: " + g_GameFile.paths.dataFilePath + " (not found)";
    // The handler appends, so equality also proves that the box was shown only once.
    EXPECT_EQ(boxed, text);
    EXPECT_TRUE(log.has(text + "\n")) << log.text();
    g_Process.returnToCallerGame = false;
    g_Core.pendingRoom = ROOM_NONE;
    g_Process.headless = wasHeadless;
    g_CoreUpCalls.errorDisplay.messageBox = nullptr;
    g_GameFile.paths.dataFilePath.clear();
    Runner_FreeGameData();
}

// "CreateTexturesOnDemand" in the game's "options.ini" makes its page textures on first use; a game
// without the key, or without the file, makes them at load.
TEST(GameFileLoad, TexturesOnDemandFollowTheGamesOptionsIni)
{
    namespace fs = std::filesystem;
    // The folder of the test above: the program folder the process found first stays its game folder.
    fs::path dir = fs::temp_directory_path() / ("vexa-gamefile-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<uint8_t> data = buildGeneralFile();
    std::ofstream(dir / "game.win", std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    g_GameFile.paths.dataFilePath = (dir / "game.win").string();
    struct Case {
        const char* ini; // null: no file
        bool onDemand;
    };
    for (const Case& c : {Case{"[Windows]\nCreateTexturesOnDemand=1\n", true}, Case{nullptr, false},
                          Case{"[Windows]\nCreateTexturesOnDemand=0\n", false}, Case{"[Windows]\n", false}}) {
        g_GameFile.pass.iniSettings = IniRunnerSettings{};
        if (!c.ini) g_GameFile.pass.iniSettings.createTexturesOnDemand = true; // left over from an earlier game
        // Removed first so that the case with a null ini does not load the file left by the case
        // before it.
        fs::remove(dir / "options.ini");
        if (c.ini) std::ofstream(dir / "options.ini") << c.ini;
        // Starts at the opposite of the expected value, so the check passes only if the load
        // itself writes the setting; a load that left it alone would fail in all four cases.
        g_TextureSettings.onDemand = !c.onDemand;
        LogCapture log;
        ASSERT_TRUE(RunnerLoadGame(nullptr));
        EXPECT_EQ(g_TextureSettings.onDemand, c.onDemand) << (c.ini ? c.ini : "no options.ini");
        Runner_FreeGameData();
    }
    // These settings are process-wide, so they are put back for the tests that follow.
    g_TextureSettings.onDemand = false;
    g_GameFile.pass.iniSettings = IniRunnerSettings{};
    g_GameFile.paths.dataFilePath.clear();
    fs::remove_all(dir);
}

} // namespace
