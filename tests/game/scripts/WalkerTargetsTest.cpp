// The walker's landing points: a ledge above and beside it found by the upward scans and settled onto
// the ledge, the scan limits, ground ahead for a jump, ground just ahead and below; and a walker without
// height, whose upward scans would never end, answers 0 at once.
#include "tests/game/scripts/AiRoom.h"

namespace {

class WalkerTargets : public AiRoom {
protected:
    void SetUp() override
    {
        AiRoom::SetUp();
        DefineLevel();
        Define(obj_Drone_Walker, "obj_Drone_Walker", -1, kBox32);
        Define(obj_Drone_Walker_Fly, "obj_Drone_Walker_Fly"); // no sprite: no height
    }
    // Inside a callback: a walker at (x, y), 32 pixels square around its position, moving right.
    static Value Walker(double wx, double wy, double range, int object = obj_Drone_Walker)
    {
        Value walker = instance_create(wx, wy, object);
        of(walker)[MOVE_LEFT] = 0;
        of(walker)[jump_Range] = range;
        of(walker)[jump_buffer] = 8;
        of(walker)[jump_to_x] = -1;
        of(walker)[jump_to_y] = -1;
        return walker;
    }
    // Inside a callback: the script run by the walker on itself; "result jump_to_x,jump_to_y".
    static std::string Run_(const char* script, const Value& walker)
    {
        std::string text;
        WITH(walker) {
            text = CallScript(script, {walker}).Text();
            text += " " + Value(jump_to_x).Text() + "," + Value(jump_to_y).Text();
        }
        return text;
    }
};

TEST_F(WalkerTargets, HopUpFindsTheLedgeBesideAndSettlesOnIt)
{
    std::string found, counters, headTouching, nearTop;
    OnCreate([&] {
        // The walker's box is 184..215 by 384..415; its side column lies at 239..271.
        Value walker = Walker(200, 400, 1);
        instance_create(200, 200, obj_Blockout_LargeSquare); // the ceiling: 168..231 by 168..231
        Value ledge = instance_create(260, 352, obj_Blockout_LargeSquare); // the ledge: 228..291 by 320..383
        found = Run_("set_hop_up_target", walker);
        counters = Value(of(walker)[t]).Text() + " " + Value(of(walker)[o]).Text();
        // Blockout against the walker's head: the ledge scan tries the side column once, at 352..384.
        of(ledge)[y] = -1000;
        Value head = instance_create(200, 352, obj_Blockout_LargeSquare);
        headTouching = Run_("set_hop_up_target", walker);
        of(head)[y] = -1000;
        // Scans up to y 1280, below the walker: nothing is scanned.
        nearTop = Run_("set_hop_up_target", Walker(400, 400, 10));
    });
    EXPECT_EQ(Run(), 0) << console;
    // Free at t 256: base 288, settled down to 288 + 30, the last extent clear of the ledge at 320.
    EXPECT_EQ(found, "1 255,318");
    EXPECT_EQ(counters, "256 102");
    EXPECT_EQ(headTouching, "1 255,483");
    EXPECT_EQ(nearTop, "0 -1,-1");
    EXPECT_NE(console.find("Checking hop up possiblility"), std::string::npos);
    EXPECT_NE(console.find("Can jump: 1"), std::string::npos);
    EXPECT_NE(console.find("Can jump: 0"), std::string::npos);
}

TEST_F(WalkerTargets, WalkerWithoutHeightEndsAtOnce)
{
    std::string flat, upsideDown;
    OnCreate([&] {
        flat = Run_("set_hop_up_target", Walker(200, 400, 1, obj_Drone_Walker_Fly));
        Value walker = Walker(200, 400, 1);
        InstanceOf(walker)->SetImageYScale(-1); // a negative height
        upsideDown = Run_("set_hop_up_target", walker);
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(flat, "0 -1,-1");
    EXPECT_EQ(upsideDown, "0 -1,-1");
}

TEST_F(WalkerTargets, JumpFindsGroundAheadAndRoomAboveIt)
{
    Define(obj_NoDamage_Blockout, "obj_NoDamage_Blockout", obj_Blockout_Parent, kBox256);
    std::string jump, noRange, noRoom, down, downMissing;
    size_t noRoomProbes = 0;
    OnCreate([&] {
        // Probe 3.5 widths ahead: left 312, right 280, from y 384 to 432, moving down 32 a step.
        Value walker = Walker(200, 400, 4);
        Value ground = instance_create(264, 470, obj_Blockout_LargeSquare); // 232..295 by 438..501
        jump = Run_("set_jump_target", walker);
        noRange = Run_("set_jump_target", Walker(200, 400, 0));
        // Ground from y 352, above the whole climb of ten steps of 3.2 pixels: 0, and no further probing.
        Value tower = instance_create(264, 480, obj_NoDamage_Blockout);
        of(ground)[y] = -1000;
        console.clear();
        noRoom = Run_("set_jump_target", Walker(200, 400, 4));
        for (size_t at = console.find("Checking position: "); at != std::string::npos; at = console.find("Checking position: ", at + 1))
            ++noRoomProbes;
        of(tower)[y] = -1000;
        // Hop down: the column 64 pixels ahead from the walker's middle up to 100 above its bottom.
        Value step = instance_create(300, 350, obj_Blockout_LargeSquare);
        Value hopper = Walker(200, 400, 1);
        std::string hit;
        WITH(hopper) { hit = CallScript("set_hop_down_target", {hopper}).Text(); }
        down = std::string(hit == std::to_string(Value(step).Int()) ? "step" : hit) + " " + Value(of(hopper)[jump_to_x]).Text() +
               "," + Value(of(hopper)[jump_to_y]).Text();
        of(step)[y] = -1000;
        downMissing = Run_("set_hop_down_target", Walker(200, 400, 1));
    });
    EXPECT_EQ(Run(), 0) << console;
    // Ground at the second probe (416..464 reaches 438): the tenth climb, 432..435.2, is free of it; the
    // landing point lies one climb above.
    EXPECT_EQ(jump, "1 296,428.80");
    EXPECT_EQ(noRange, "0 -1,-1");
    EXPECT_EQ(noRoom, "0 -1,-1");
    EXPECT_EQ(noRoomProbes, 1u);
    EXPECT_EQ(down, "step 247,315");
    EXPECT_EQ(downMissing, "-4 -1,-1");
    EXPECT_NE(console.find("Calculating jump for: obj_Drone_Walker"), std::string::npos);
    EXPECT_NE(console.find("Ground at position: "), std::string::npos);
}

} // namespace
