// Every room the ship flies in (a room with a spawn point) is closed by its authored level frame: blocks of
// the large blockout square along the top and the bottom over the room's whole width and down both sides
// over its whole height, so that nothing the room's physics moves falls out of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {
namespace {

struct FrameSpan {
    double from, to;
};

// Whether the spans cover [0, length] with no gap.
bool FrameCovers(std::vector<FrameSpan> spans, double length)
{
    std::sort(spans.begin(), spans.end(), [](const FrameSpan& a, const FrameSpan& b) { return a.from < b.from; });
    double reach = 0;
    for (const FrameSpan& s : spans) {
        if (s.from > reach) return false;
        reach = std::max(reach, s.to);
    }
    return reach >= length;
}

double FrameCell(const AssetTable& table, const AssetRow& row, const char* column, double otherwise)
{
    std::string text(table.Cell(row, column));
    return text == "-" || text.empty() ? otherwise : std::atof(text.c_str());
}

// Each room's width and height, by name.
std::map<std::string, std::pair<double, double>> RoomSizes(const AssetTable& rooms)
{
    std::map<std::string, std::pair<double, double>> size;
    for (const AssetRow& row : rooms.rows)
        size[std::string(rooms.Cell(row, "name"))] = {FrameCell(rooms, row, "width", 0), FrameCell(rooms, row, "height", 0)};
    return size;
}

// The rooms the ship flies in: those with a spawn point.
std::set<std::string> SpawnedRooms(const AssetTable& placed)
{
    std::set<std::string> spawned;
    for (const AssetRow& row : placed.rows)
        if (placed.Cell(row, "object") == "obj_Spawn") spawned.insert(std::string(placed.Cell(row, "room")));
    return spawned;
}

// The catalogue's placed instances, each room's size and the rooms the ship flies in.
class LevelFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        placed = catalogue.Table(*AssetKind_Find("room instance"));
        const AssetTable* rooms = catalogue.Table(*AssetKind_Find("room"));
        ASSERT_TRUE(placed && rooms);
        size = RoomSizes(*rooms);
        spawned = SpawnedRooms(*placed);
    }

    const AssetCatalogue catalogue = AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    const AssetTable* placed = nullptr;
    std::map<std::string, std::pair<double, double>> size;
    std::set<std::string> spawned;
};

TEST_F(LevelFrame, ClosesEveryRoomWithASpawnPoint)
{
    // Per room: the spans of the top, bottom, left and right edges that frame blocks cover (a block of the
    // 64-pixel square centred on its position, scaled).
    std::map<std::string, std::vector<FrameSpan>> top, bottom, left, right;
    for (const AssetRow& row : placed->rows) {
        std::string room(placed->Cell(row, "room"));
        std::string object(placed->Cell(row, "object"));
        if (object != "obj_Blockout_LargeSquare" || placed->Cell(row, "notes").find("level frame") == std::string_view::npos)
            continue;
        double x = FrameCell(*placed, row, "x", 0), y = FrameCell(*placed, row, "y", 0);
        double hw = 32 * FrameCell(*placed, row, "scale_x", 1), hh = 32 * FrameCell(*placed, row, "scale_y", 1);
        auto [w, h] = size[room];
        if (y - hh <= 0) top[room].push_back({x - hw, x + hw});
        if (y + hh >= h) bottom[room].push_back({x - hw, x + hw});
        if (x - hw <= 0) left[room].push_back({y - hh, y + hh});
        if (x + hw >= w) right[room].push_back({y - hh, y + hh});
    }
    ASSERT_FALSE(spawned.empty());
    for (const std::string& room : spawned) {
        auto [w, h] = size[room];
        EXPECT_TRUE(FrameCovers(top[room], w)) << room << ": the top is open";
        EXPECT_TRUE(FrameCovers(bottom[room], w)) << room << ": the floor is open";
        EXPECT_TRUE(FrameCovers(left[room], h)) << room << ": the left side is open";
        EXPECT_TRUE(FrameCovers(right[room], h)) << room << ": the right side is open";
    }
}

// A boarding pod is a defence's objective: it must wait where the ship can shoot it, inside the frame of a
// room the ship flies in (a pod without a position would stand at the room's corner, in the frame's blocks).
TEST_F(LevelFrame, EveryBoardingPodWaitsInsideItsRoomsFrame)
{
    int pods = 0;
    for (const AssetRow& row : placed->rows) {
        std::string room(placed->Cell(row, "room"));
        if (placed->Cell(row, "object") != "obj_Boarding_Pod" || !spawned.count(room)) continue;
        ++pods;
        double x = FrameCell(*placed, row, "x", 0), y = FrameCell(*placed, row, "y", 0);
        auto [w, h] = size[room];
        EXPECT_TRUE(x > 64 && x < w - 64 && y > 64 && y < h - 64)
            << room << ": the pod " << placed->Cell(row, "id") << " stands at " << x << ", " << y << ", in or beyond the frame";
    }
    EXPECT_GT(pods, 0);
}

// A centurion walks on its own feet: where a room's code makes one an objective, it stands on a block's top
// (its origin is at its feet), or it rises off into the room, away from the zone that wakes it.
TEST_F(LevelFrame, ACenturionThatIsAnObjectiveStandsOnAFloor)
{
    struct Objective {
        const char* room;
        const char* id;
    };
    for (const Objective& centurion : {Objective{"rm_Cer_7_a", "116543"}}) {
        double x = -1, y = -1;
        for (const AssetRow& row : placed->rows)
            if (placed->Cell(row, "room") == centurion.room && placed->Cell(row, "id") == centurion.id)
                x = FrameCell(*placed, row, "x", -1), y = FrameCell(*placed, row, "y", -1);
        ASSERT_GE(x, 0) << centurion.room << ": no centurion " << centurion.id;
        bool floor = false;
        for (const AssetRow& row : placed->rows) {
            if (placed->Cell(row, "room") != centurion.room || placed->Cell(row, "object").find("obj_Blockout") != 0) continue;
            double bx = FrameCell(*placed, row, "x", 0), by = FrameCell(*placed, row, "y", 0);
            double hw = 32 * FrameCell(*placed, row, "scale_x", 1), hh = 32 * FrameCell(*placed, row, "scale_y", 1);
            if (x > bx - hw && x < bx + hw && std::abs(by - hh - y) <= 4) floor = true;
        }
        EXPECT_TRUE(floor) << centurion.room << ": the centurion at " << x << ", " << y << " stands on no block";
    }
}

} // namespace
} // namespace assettools
