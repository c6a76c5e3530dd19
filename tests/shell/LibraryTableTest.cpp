// The library table: the pass reset's order, the shut-down's own order, where the two must differ, and the
// start-up's and the walk's columns.
#include "runner/shell/LibraryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A row's index in the pass reset (only rows with a reset count).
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

// The row that holds a shut-down step, and the step's place.
const LibraryRow* RowOfStep(const std::string& step, int* place = nullptr)
{
    for (const LibraryRow& row : Runner_LibraryRows())
        for (const ShutdownStep& s : row.shutdown)
            if (step == s.name) {
                if (place) *place = s.place;
                return &row;
            }
    ADD_FAILURE() << "no shut-down step " << step;
    return nullptr;
}

int ShutdownPlace(const std::string& step)
{
    int place = -1;
    RowOfStep(step, &place);
    return place;
}

TEST(LibraryTable, OneRowPerNameAndEveryShutdownStepHasItsOwnPlaceWithoutGaps)
{
    std::vector<int> places;
    std::vector<std::string> names;
    for (const LibraryRow& row : Runner_LibraryRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.reset || !row.shutdown.empty() || row.startUp || row.load);
        names.push_back(row.name);
        for (const ShutdownStep& step : row.shutdown) {
            EXPECT_NE(step.run, nullptr) << step.name;
            places.push_back(step.place);
        }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    std::sort(places.begin(), places.end());
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], int(i) + 1);
}

// Pairs of shut-down steps that both orders keep: the first named goes before the second, and its row's
// reset before the other row's.
TEST(LibraryTable, BothOrdersKeepWhatDependsOnWhat)
{
    struct Pair {
        const char* first;
        const char* second;
    };
    const Pair kBoth[] = {
        {"rooms", "instances"},             // rooms delete the instances they hold
        {"instances", "sprites"},           // skeleton states read their sprites' skeletons
        {"network", "instances"},           // HTTP workers joined before the request list goes
        {"platform services", "built-ins"}, // the achievement cache before the script core
    };
    for (const Pair& p : kBoth) {
        SCOPED_TRACE(std::string(p.first) + " before " + p.second);
        const LibraryRow* first = RowOfStep(p.first);
        const LibraryRow* second = RowOfStep(p.second);
        ASSERT_TRUE(first && second);
        EXPECT_LT(ResetIndex(first->name), ResetIndex(second->name));
        EXPECT_LT(ShutdownPlace(p.first), ShutdownPlace(p.second));
    }
    EXPECT_LT(ResetIndex("core"), ResetIndex("bytecode")); // the code objects point at its buffers
    EXPECT_LT(ResetIndex("formats"), ResetIndex("file layer"));
}

// Where the shut-down differs: it saves before it frees anything, and the device and the window go last,
// while the pass reset puts the graphics back early, before the tables whose textures it held.
TEST(LibraryTable, TheShutdownSavesFirstAndEndsWithTheDeviceAndTheWindow)
{
    const int saves[] = {ShutdownPlace("platform services"), ShutdownPlace("high scores")};
    int last = 0;
    for (const LibraryRow& row : Runner_LibraryRows())
        for (const ShutdownStep& step : row.shutdown) {
            last = std::max(last, step.place);
            const std::string name = step.name;
            if (name == "network" || name == "platform services" || name == "high scores") continue; // the network ends between them
            SCOPED_TRACE(name);
            for (int save : saves) EXPECT_GT(step.place, save);
        }
    EXPECT_EQ(ShutdownPlace("window system"), last);
    EXPECT_EQ(ShutdownPlace("window"), last - 1);
    EXPECT_EQ(ShutdownPlace("graphics"), last - 2);
    EXPECT_LT(ResetIndex("graphics"), ResetIndex("assets"));
    EXPECT_GT(ShutdownPlace("graphics"), ShutdownPlace("sprites"));
}

// The walk empties the rooms (which hold instances of the objects) before the instance library's tables,
// and those (whose instances' skeleton states read sprites) before the assets; the bytecode goes after
// every table that names its code. The input state has only a start-up reset: the head-less end runs the
// pass reset while the recording file is still open.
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
    EXPECT_LT(at("rooms"), at("instance"));
    EXPECT_LT(at("instance"), at("assets"));
    for (const char* table : {"rooms", "instance"}) EXPECT_LT(at(table), at("bytecode"));
    bool inputRow = false;
    for (const LibraryRow& row : Runner_LibraryRows()) {
        if (row.name != std::string("input")) continue;
        inputRow = true;
        EXPECT_NE(row.startUp, nullptr);
        EXPECT_EQ(row.reset, nullptr);
    }
    EXPECT_TRUE(inputRow);
}

} // namespace
