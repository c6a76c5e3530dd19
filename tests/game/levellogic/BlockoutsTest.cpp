// The blockout shapes and the path-finding tweakers: the tweakers the shapes place, the room-start pruning
// of tweakers that overlap a big one, and the contact damage every shape and machine part carries.
#include "tests/game/levellogic/LevelLogicRoom.h"

#include <algorithm>
#include <set>

using namespace kit;

namespace {
// The positions of the instances of an object, sorted.
std::multiset<std::pair<double, double>> Where(int32_t object)
{
    std::multiset<std::pair<double, double>> where;
    for (int i = 0; i < instance_number(object).Int(); ++i) {
        Value one = instance_find(object, i);
        where.insert({Real(of(one)[x]), Real(of(one)[y])});
    }
    return where;
}
} // namespace

// A large square leaves a small tweaker on each corner of its box; two squares sharing a corner leave two
// there, and both stay. A diamond (four times its size, so that the big tweakers on its points do not
// overlap and prune each other) leaves one on each point.
TEST_F(LevelLogicTest, SquaresAndDiamondsPlaceTweakersOnTheirCorners)
{
    std::multiset<std::pair<double, double>> small, big;
    PlaceObject(obj_Blockout_Diamond, 800, 300);
    Rooms(1, [](int, datafile::RoomDef& room) {
        room.instances[1].xscale = 4;
        room.instances[1].yscale = 4;
    });
    OnCreate([&] {
        instance_create(400, 300, obj_Blockout_LargeSquare);
        instance_create(464, 364, obj_Blockout_LargeSquare);
    });
    OnStep([&] {
        small = Where(obj_pf_tweaker_small);
        big = Where(obj_pf_tweaker);
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    EXPECT_EQ(small, (std::multiset<std::pair<double, double>>{{368, 268}, {431, 268}, {368, 331}, {431, 331},
                                                                {432, 332}, {495, 332}, {432, 395}, {495, 395}}));
    EXPECT_EQ(big, (std::multiset<std::pair<double, double>>{{800, 236}, {863, 300}, {800, 363}, {736, 300}}));
}

// A ramp (here four times its size) places a big tweaker at each end of its slope when it stands at a
// whole quarter turn, by its angle alone, its fraction dropped: the top-right and bottom-left corners of
// its box at 0 and 180 degrees (mirrored or not), the top-left and bottom-right at 90 and 270; a slanted
// one places none.
TEST_F(LevelLogicTest, ARampPlacesTweakersAtTheEndsOfItsSlope)
{
    struct Case {
        float rotation, xscale;
        bool rising; // top-right and bottom-left
        bool none;
    };
    const std::vector<Case> cases = {{0, 4, true, false}, {90, 4, false, false}, {180.5f, 4, true, false},
                                     {270, 4, false, false}, {0, -4, true, false}, {45, 4, false, true}};
    for (size_t i = 0; i < cases.size(); ++i) PlaceObject(obj_BlockoutRampLeft, int32_t(120 + 200 * i), 300, cases[i].rotation);
    Rooms(1, [&](int, datafile::RoomDef& room) {
        for (size_t i = 0; i < cases.size(); ++i) {
            room.instances[i + 1].xscale = cases[i].xscale;
            room.instances[i + 1].yscale = 4;
        }
    });
    std::multiset<std::pair<double, double>> at, expected;
    OnStep([&] {
        at = Where(obj_pf_tweaker);
        for (size_t i = 0; i < cases.size(); ++i) {
            Value ramp = instance_find(obj_BlockoutRampLeft, int32_t(i));
            double left = Real(of(ramp)[bbox_left]), top = Real(of(ramp)[bbox_top]);
            double right = Real(of(ramp)[bbox_right]), bottom = Real(of(ramp)[bbox_bottom]);
            const Case& c = cases[size_t((Real(of(ramp)[x]) - 120) / 200)];
            if (c.none) continue;
            if (c.rising) expected.insert({{right, top}, {left, bottom}});
            else expected.insert({{left, top}, {right, bottom}});
        }
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    EXPECT_EQ(expected.size(), 10u);
    EXPECT_EQ(at, expected);
}

// At room start a tweaker that may be pruned goes when it overlaps a big tweaker; a big one that placement
// keeps (CAN_DELETE 0) stays and makes the others around it go; small and round ones overlapping each
// other stay.
TEST_F(LevelLogicTest, TweakersOverlappingABigOneRemoveThemselves)
{
    Value keeper, big, small, round, lonelySmall, lonelyRound;
    std::vector<int> alive;
    OnCreate([&] {
        keeper = instance_create(300, 300, obj_pf_tweaker);
        of(keeper)[CAN_DELETE] = 0;
        big = instance_create(320, 300, obj_pf_tweaker);
        small = instance_create(300, 320, obj_pf_tweaker_small);
        round = instance_create(280, 300, obj_pf_tweak_circle);
        lonelySmall = instance_create(700, 300, obj_pf_tweaker_small);
        lonelyRound = instance_create(710, 300, obj_pf_tweak_circle);
    });
    OnStep([&] {
        for (const Value& t : {keeper, big, small, round, lonelySmall, lonelyRound}) alive.push_back(instance_exists(t).Int());
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    EXPECT_EQ(alive, (std::vector<int>{1, 0, 0, 0, 1, 1}));
}

// Every shape, machine part and hit point as its Create leaves it, in a physics room (the bodies built
// without complaint; the object without a sprite gets no body).
TEST_F(LevelLogicTest, ShapesAndMachinePartsCarryTheirContactDamage)
{
    const std::vector<std::pair<int32_t, double>> damage = {
        {obj_Blockout_Parent, 1}, {obj_No_Block, 0}, {obj_Blockout_Col_Parent, 1}, {obj_Blockout_Cap_Ship, 1},
        {obj_NoDamage_Blockout, 0}, {obj_Block_Player, 0}, {obj_DamageZone, 10}, {obj_Water, 0},
        {obj_BlockoutRampLeft, 1}, {obj_Blockout_Tri, 1}, {obj_Blockout_Tri_2, 1}, {obj_Blockout_LargeSquare, 1},
        {obj_Blockout_Square_NoPF, 1}, {obj_Blockout_Diamond, 1}, {obj_Blockout_Cap_Ship_Square, 1},
        {obj_Blockout_Cap_Ship_Diamond, 1}, {obj_Blockout_Oct, 1}, {obj_Blockout_Circle, 1},
        {obj_Cap_Ship_Blockout_Circle, 1}, {obj_Anim_Col_Parent, 1}, {obj_Anim_Col_Rect_Offset, 1},
        {obj_Anim_Col_Arm, 1}, {obj_Anim_Col_Door, 1}, {obj_Anim_Col_Ai_Shield, 1}, {obj_Anim_Col_Ape_Base, 1},
        {obj_Anim_Col_Trap_Door, 1}, {obj_Anim_Col_Door_Long, 1}, {obj_Anim_Door_Col_Large, 1},
        {obj_Anim_Leg_Col, 6}, {obj_Anim_Foot_Col, 6}, {obj_Anim_Col_Head, 1}, {obj_Anim_Col_Cradle_Side, 0},
        {obj_Anim_Col_Box, 1}, {obj_Anim_Col_Barricade_Base, 1}, {obj_Anim_Col_Box_Small, 1}, {obj_Anim_Col_28, 1},
        {obj_Anim_Col_Tooth, 2}, {obj_Anim_Col_Piston_Thin, 1}, {obj_Anim_Col_Piston_Large, 1},
        {obj_Anim_Col_Hammer_Arm, 1}, {obj_Anim_Col_Arm_Top, 1}, {obj_Anim_Col_Hammer_Fist, 1},
        {obj_Anim_Col_Gate, 1}, {obj_Anim_Col_Circle_Small, 1}, {obj_Anim_Col_Circle_Large, 2},
        {obj_Anim_Col_Ape_Hand, 2}, {obj_Anim_Col_Shield, 1}, {obj_Anim_Col_Cent_Shield, 1}, {obj_Core_Armour, 1},
        {obj_Anim_Col_Monster_Box, 1}, {obj_Non_Ai_Col, 0}};
    PhysicsWorld();
    std::vector<double> seen;
    std::vector<int> hitPoints;
    OnCreate([&] {
        for (const auto& [object, value] : damage) seen.push_back(Real(of(instance_create(600, 400, object))[player_Damage]));
        for (int32_t object = obj_Hit_Point_Parent; object <= obj_Hit_Point_Oval_16; ++object) {
            Value one = instance_create(200, 200, object);
            hitPoints.push_back(Real(of(one)[my_damage]) == 0 && Real(of(one)[parent]) == 0);
        }
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    ASSERT_EQ(seen.size(), damage.size());
    for (size_t i = 0; i < damage.size(); ++i) EXPECT_EQ(seen[i], damage[i].second) << object_get_name(damage[i].first).String();
    EXPECT_EQ(hitPoints, std::vector<int>(10, 1));
    EXPECT_TRUE(NoErrors()) << console;
    EXPECT_EQ(console.find("Corrupt shape data"), std::string::npos);
    EXPECT_EQ(console.find("should not vary across axes"), std::string::npos);
}
