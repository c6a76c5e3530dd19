// The library table: the pass reset's order, the shut-down's own order, where the two must differ, and the
// start-up's and the walk's columns.
#include "runner/shell/PassReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A row's index in the pass reset (only rows with a reset count) and its place in the shut-down.
int ResetIndex(const std::string& name)
{
    int index = 0;
    for (const LibraryRow& row : Runner_LibraryRows()) {
        if (!row.reset) continue;
        if (name == row.name) return index;
        ++index;
    }
    ADD_FAILURE() << name << " has no reset";
    return -1;
}

int ShutdownPlace(const std::string& name)
{
    for (const LibraryRow& row : Runner_LibraryRows())
        if (name == row.name && row.shutdown) return row.shutdownPlace;
    ADD_FAILURE() << name << " has no shut-down step";
    return -1;
}

TEST(LibraryTable, EveryShutdownStepHasItsOwnPlaceWithoutGaps)
{
    std::vector<int> places;
    for (const LibraryRow& row : Runner_LibraryRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.reset || row.shutdown || row.startUp || row.load);
        EXPECT_EQ(row.shutdown != nullptr, row.shutdownPlace > 0);
        if (row.shutdown) places.push_back(row.shutdownPlace);
    }
    std::sort(places.begin(), places.end());
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], int(i) + 1);
}

// Pairs that both orders keep: the first named goes before the second.
TEST(LibraryTable, BothOrdersKeepWhatDependsOnWhat)
{
    struct Pair {
        const char* first;
        const char* second;
    };
    const Pair kBoth[] = {
        {"rooms", "instances and objects"},     // rooms delete the instances they hold
        {"instances and objects", "assets"},    // skeleton states read their sprites' skeletons
        {"http workers", "instances and objects"}, // workers joined before the request list goes
        {"platform services", "script core"},
    };
    for (const Pair& p : kBoth) {
        SCOPED_TRACE(std::string(p.first) + " before " + p.second);
        EXPECT_LT(ResetIndex(p.first), ResetIndex(p.second));
        EXPECT_LT(ShutdownPlace(p.first), ShutdownPlace(p.second));
    }
    EXPECT_LT(ResetIndex("script core"), ResetIndex("bytecode")); // the code objects point at its buffers
    EXPECT_LT(ResetIndex("formats"), ResetIndex("file layer"));
}

// Where the shut-down differs: it saves before it frees anything, and the device and the window go last,
// while the pass reset puts the graphics back early, before the tables whose textures it held.
TEST(LibraryTable, TheShutdownSavesFirstAndEndsWithTheDeviceAndTheWindow)
{
    const int saves[] = {ShutdownPlace("platform services"), ShutdownPlace("high scores")};
    for (const LibraryRow& row : Runner_LibraryRows()) {
        if (!row.shutdown || row.name == std::string("http workers")) continue; // the network ends between them
        if (row.name == std::string("platform services") || row.name == std::string("high scores")) continue;
        SCOPED_TRACE(row.name);
        for (int save : saves) EXPECT_GT(row.shutdownPlace, save);
    }
    int last = 0;
    for (const LibraryRow& row : Runner_LibraryRows()) last = std::max(last, row.shutdownPlace);
    EXPECT_EQ(ShutdownPlace("window system"), last);
    EXPECT_EQ(ShutdownPlace("window"), last - 1);
    EXPECT_EQ(ShutdownPlace("graphics"), last - 2);
    EXPECT_LT(ResetIndex("graphics"), ResetIndex("assets"));
    EXPECT_GT(ShutdownPlace("graphics"), ShutdownPlace("assets"));
}

// The walk empties the rooms (which hold instances of the objects) before the objects, and the objects
// (whose instances' skeleton states read sprites) before the sprites; the bytecode goes after every table
// that names its code. The input state has only a start-up reset: the head-less end runs the pass reset
// while the recording file is still open.
TEST(LibraryTable, TheLoadColumnEmptiesHoldersFirstAndTheInputWaitsForTheStartUp)
{
    std::vector<std::string> load;
    for (const LibraryRow& row : Runner_LibraryRows())
        if (row.load) load.push_back(row.name);
    auto at = [&](const char* name) {
        auto it = std::find(load.begin(), load.end(), name);
        EXPECT_NE(it, load.end()) << name << " has no load reset";
        return it - load.begin();
    };
    EXPECT_LT(at("rooms"), at("objects"));
    EXPECT_LT(at("objects"), at("assets"));
    for (const char* table : {"rooms", "objects", "scripts", "time lines"}) EXPECT_LT(at(table), at("bytecode"));
    bool inputRow = false;
    for (const LibraryRow& row : Runner_LibraryRows()) {
        if (row.name != std::string("input state")) continue;
        inputRow = true;
        EXPECT_NE(row.startUp, nullptr);
        EXPECT_EQ(row.reset, nullptr);
    }
    EXPECT_TRUE(inputRow);
}

} // namespace
