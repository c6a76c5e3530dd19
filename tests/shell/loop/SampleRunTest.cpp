// build/vexa on the bundled sample game file: a head-less run loads its rooms and ends with code 0 once
// the first room's creation code has run.
#include "tests/shell/ChildProcess.h"

namespace {

using SampleRunTest = ChildFolder;

TEST_F(SampleRunTest, HeadlessRunOfTheSampleEndsWithCodeZero)
{
    ChildResult r = Run({"-headless", "-game", VEXA_BINARY_DIR "/sample/data.win"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Process Chunk: ROOM"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Failed to load the game"), std::string::npos);
    EXPECT_EQ(r.err.find("no room to start in"), std::string::npos);
    // The run ends inside the game start, before the main loop.
    EXPECT_EQ(r.err.find("Entering main loop."), std::string::npos);
    // Game pads are named by number in the start-up log, never by where they lie in memory.
    std::istringstream lines(r.err);
    int pads = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("GAMEPAD: ", 0) != 0) continue;
        EXPECT_EQ(line.find("0x"), std::string::npos) << line;
        EXPECT_NE(line.find(" of pad " + std::to_string(pads)), std::string::npos) << line;
        ++pads;
    }
    EXPECT_GT(pads, 0);
}

} // namespace
