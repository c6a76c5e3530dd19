// Room resource built-ins through the call gate: they edit the room as loaded; missing rooms and
// backgrounds answer -1, and the tile alpha is clamped.
#include "tests/core/CallByName.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/core/ErrorReport.h"
#include "runner/shell/builtins/RoomResourceBuiltins.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drives the room-editing built-ins by name and checks both the room record they change and their
// answers for rooms, backgrounds and slots that do not exist. Before a test, both tables are
// emptied, then one background is added and one room is made through room_add itself. Calls go
// through Real, which turns the answer into a number, and the tests read the resulting CRoom
// through Room_Data. Error text gathers in g_Core.errorDisplay.lastError, which TakeError hands
// over and empties, so one check cannot pass on the text of an earlier one.
double Real(const char* name, std::vector<ScriptValue> args)
{
    // The initialiser of a static runs on the first call only, so the built-ins are registered
    // once however many tests call Real.
    static bool registered = [] {
        InitRoomResourceFunctions(true);
        return true;
    }();
    (void)registered;
    return RealResult(CallBuiltinByName(name, std::move(args)));
}

class RoomResourceBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        Room_FreeAll();
        Background_DeleteAll();
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
        background_ = Background_AddEmpty();
        room_ = Real("room_add", {});
    }
    void TearDown() override
    {
        Room_FreeAll();
        Background_DeleteAll();
    }
    std::string TakeError()
    {
        // Copied before the clear, which would otherwise wipe the text the caller asked for.
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return e;
    }
    int32_t background_ = -1;
    double room_ = -1;
};

TEST_F(RoomResourceBuiltins, SettersEditTheRoomAsLoaded)
{
    ASSERT_EQ(Real("room_exists", {N(room_)}), 1);
    // The record holds a whole number: 320.7 is cut to 320, not rounded to 321.
    Real("room_set_width", {N(room_), N(320.7)});
    Real("room_set_caption", {N(room_), S("Level")});
    Real("room_set_code", {N(room_), S("x = 1;")});
    // The last argument is the show flag; 0 clears showColour, yet the colour itself is still
    // stored.
    Real("room_set_background_colour", {N(room_), N(0x00FF00), N(0)});
    Real("room_set_width", {N(99), N(5)}); // no room: nothing
    const CRoom* r = Room_Data(int32_t(room_));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 320);
    EXPECT_EQ(r->caption, "Level");
    EXPECT_EQ(r->creationCodeText, "x = 1;");
    EXPECT_EQ(r->colour, 0x00FF00u);
    EXPECT_FALSE(r->showColour);

    EXPECT_EQ(Real("room_duplicate", {N(99)}), -1);
    // The copy carries the edited width, so it is made from the room's current state.
    double copy = Real("room_duplicate", {N(room_)});
    EXPECT_EQ(Room_Data(int32_t(copy))->width, 320);
    Real("room_assign", {N(room_), N(99)});
    EXPECT_NE(TakeError().find("Error assigning a room."), std::string::npos);
}

TEST_F(RoomResourceBuiltins, PlacedInstancesAndTilesWithTheirChecks)
{
    // This pointer is used to the end of the test, so no room may be added or freed in between.
    CRoom* r = Room_Data(int32_t(room_));
    ASSERT_NE(r, nullptr);
    EXPECT_GE(Real("room_instance_add", {N(room_), N(4), N(8), N(0)}), 0);
    EXPECT_EQ(Real("room_instance_add", {N(99), N(4), N(8), N(0)}), -1);
    EXPECT_EQ(r->instanceRecords.size(), 1u);
    Real("room_instance_clear", {N(room_)});
    EXPECT_TRUE(r->instanceRecords.empty());

    struct Case {
        double alpha;
        uint32_t colour;
    };
    // Alpha is clamped to 0..1 and becomes the top byte over white: 2 gives 0xFF, -1 gives 0x00,
    // and 0.5 gives 127.5, cut to 0x7F.
    for (const Case& c : {Case{2, 0xFFFFFFFFu}, Case{-1, 0x00FFFFFFu}, Case{0.5, 0x7FFFFFFFu}}) {
        std::vector<ScriptValue> args = {N(room_), N(background_), N(0), N(0), N(16), N(16), N(10), N(20), N(100), N(2), N(3),
                                         N(c.alpha)};
        EXPECT_GE(Real("room_tile_add_ext", std::move(args)), 0) << c.alpha;
        ASSERT_FALSE(r->tileRecords.empty());
        EXPECT_EQ(r->tileRecords.back().colour, c.colour) << c.alpha;
        EXPECT_EQ(r->tileRecords.back().xscale, 2);
    }
    // The short form takes no scale or alpha, so the tile gets scale 1 and opaque white.
    EXPECT_GE(Real("room_tile_add", {N(room_), N(background_), N(0), N(0), N(16), N(16), N(10), N(20), N(100)}), 0);
    EXPECT_EQ(r->tileRecords.back().colour, 0xFFFFFFFFu);
    EXPECT_EQ(r->tileRecords.back().yscale, 1);
    EXPECT_EQ(Real("room_tile_add", {N(room_), N(background_ + 5), N(0), N(0), N(16), N(16), N(10), N(20), N(100)}), -1);
    EXPECT_NE(TakeError().find("Background does not exist."), std::string::npos);
    EXPECT_EQ(Real("room_tile_add", {N(99), N(background_), N(0), N(0), N(16), N(16), N(10), N(20), N(100)}), -1);
    Real("room_tile_clear", {N(room_)});
    EXPECT_TRUE(r->tileRecords.empty());
}

TEST_F(RoomResourceBuiltins, BackgroundSlotsAndViewsAndAssetTypes)
{
    // After the room come slot 3, visible, foreground, the background, x, y, the two tiling flags,
    // the two speeds and alpha. No argument sets the scale, which is why xscale is expected to be
    // 1.
    std::vector<ScriptValue> slot = {N(room_), N(3), N(1), N(1), N(background_), N(5), N(6), N(1), N(0), N(2), N(0), N(0.5)};
    Real("room_set_background", std::move(slot));
    const CRoom* r = Room_Data(int32_t(room_));
    const RoomBackgroundSlot& b = r->backgrounds[3];
    EXPECT_TRUE(b.visible && b.foreground && b.htiled && !b.vtiled);
    EXPECT_EQ(b.index, background_);
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.alpha, 0.5f);
    EXPECT_EQ(b.xscale, 1);

    std::vector<ScriptValue> view = {N(room_), N(1), N(1), N(10.5), N(20), N(320), N(240), N(0), N(0), N(640), N(480),
                                     N(16), N(16), N(-1), N(-1), N(7)};
    Real("room_set_view", std::move(view));
    EXPECT_TRUE(r->views[1].visible);
    EXPECT_EQ(r->views[1].xview, 10.5f);
    EXPECT_EQ(r->views[1].wport, 640);
    EXPECT_EQ(r->views[1].object, 7);
    std::vector<ScriptValue> outside = {N(room_), N(8), N(1), N(1), N(1), N(1), N(1), N(1), N(1), N(1), N(1), N(1)};
    Real("room_set_background", std::move(outside)); // slot 8 does not exist: nothing
    // Written straight into the record, so the getter is checked without relying on a setter.
    Room_Data(int32_t(room_))->views[2].camera = 5;
    EXPECT_EQ(Real("room_get_camera", {N(room_), N(2)}), 5);
    EXPECT_EQ(Real("room_get_camera", {N(room_), N(8)}), -1);
    EXPECT_EQ(Real("room_get_camera", {N(99), N(0)}), -1);

    struct Case {
        std::string name;
        double type;
    };
    const Case cases[] = {{Room_GetName(int32_t(room_)), 3}, {Background_GetName(background_), 4}, {"no_such_asset", -1}};
    for (const Case& c : cases) EXPECT_EQ(Real("asset_get_type", {S(c.name.c_str())}), c.type) << c.name;
}

} // namespace
