// The second mover's reactions to a hit (the dodge, immunity) and its drawn health bar, the graphics
// layer's animation cycle, and the shield carrier's plate and beam cycle.
#include "tests/game/aiunits/AiUnitRoom.h"

#include <string>

void rux_Object_obj_Ai_Mover_Mk2_Draw_0(CInstance* self, CInstance* other);
void rux_Object_obj_Ai_Gfx_Other_7(CInstance* self, CInstance* other);

namespace {

class Reactions : public AiUnitRoom {
protected:
    static void Pin(const Value& unit, double ux, double uy)
    {
        WITH(unit)
        {
            path_end();
            phy_position_x = ux;
            phy_position_y = uy;
        }
    }
};

// A guard that is hit side-steps and remembers to guard again; a mover still on its spawn path does not
// dodge, and an immune one takes no damage at all.
TEST_F(Reactions, AHitGuardDodgesAndAnImmuneOneTakesNothing)
{
    struct Case {
        const char* state;
        bool immune;
        double health, dodged;
    } cases[] = {{"guard", false, 4, 1}, {"spawning", false, 4, 0}, {"guard", true, 5, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value mover, area;
        int frame = 0;
        double health = 0, state = 0, resume = -9;
        OnCreate([&] {
            Units(2900, 2900);
            area = Area(1000, 1000);
            mover = instance_create(1000, 1000, obj_Ai_Mover_Mk2);
            of(mover)[AM_EVASIVE] = 0;
            of(mover)[IMMUNE] = c.immune ? 1 : 0;
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) {
                bool guard = std::string(c.state) == "guard";
                of(mover)[STATE] = guard ? 2 : 11;
                of(mover)[area_target] = area;
            }
            if (frame == 2) of(mover)[my_damage] = 1;
            if (frame == 3) {
                health = Of(mover, my_health);
                state = Of(mover, STATE);
                resume = Of(mover, DODGE_STATE);
            }
        });
        EXPECT_EQ(RunRoom(3), 0) << console;
        EXPECT_EQ(health, c.health) << c.state << c.immune;
        EXPECT_EQ(state == 14, c.dodged == 1) << c.state << c.immune << " state " << state;
        if (c.dodged) {
            EXPECT_EQ(resume, 2);
        }
    }
}

// The bar: red the full 29 pixels, green over the health left; a dead mover draws none.
TEST_F(Reactions, TheHealthBarShowsTheHealthLeft)
{
    struct Case {
        double health, alive;
        size_t rectangles;
        double green;
    } cases[] = {{5, 1, 2, 29}, {2.5, 1, 2, 14.5}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Drawing();
        SpyOn("draw_rectangle");
        Value mover;
        std::vector<harness::SpiedCall> rects;
        bool taken = false;
        OnCreate([&] {
            Units(2900, 2900);
            Area(1000, 1000);
            mover = instance_create(1000, 1000, obj_Ai_Mover_Mk2);
        });
        OnStep([&] {
            if (taken) return;
            of(mover)[my_health] = c.health;
            of(mover)[IS_ALIVE] = c.alive;
            harness::The().calls.clear();
            RunEvent(rux_Object_obj_Ai_Mover_Mk2_Draw_0, mover);
            rects = CallsOf("draw_rectangle"); // before the draw pass adds its own
            taken = true;
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        ASSERT_TRUE(taken);
        ASSERT_EQ(rects.size(), c.rectangles) << c.health;
        if (c.rectangles == 2) {
            EXPECT_NEAR(std::stod(rects[0].args.at(2)) - std::stod(rects[0].args.at(0)), 29, 1e-6);
            EXPECT_NEAR(std::stod(rects[1].args.at(2)) - std::stod(rects[1].args.at(0)), c.green, 1e-6);
        }
    }
}

// The end of "die" ends the unit; the end of any other animation starts an idle one.
TEST_F(Reactions, AnimationEndsPickTheNextIdleOrEndTheUnit)
{
    double goneAfterDie = 0;
    std::vector<std::string> picks;
    OnCreate([&] {
        Units(2900, 2900);
        Area(1000, 1000);
        Value pod = instance_create(1000, 1000, obj_Ai_New_Pod);
        for (int i = 0; i < 40; ++i) {
            RunEvent(rux_Object_obj_Ai_Gfx_Other_7, pod);
            WITH(pod) { picks.push_back(Value(skeleton_animation_get()).String()); }
        }
        WITH(pod) { skeleton_animation_set("die"); }
        RunEvent(rux_Object_obj_Ai_Gfx_Other_7, pod);
        goneAfterDie = instance_exists(pod) ? 0 : 1;
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(goneAfterDie, 1);
    int idle0 = 0;
    for (const std::string& p : picks) {
        EXPECT_TRUE(p == "idle0" || p == "idle1" || p == "idle2" || p == "idle3" || p == "idle4") << p;
        idle0 += p == "idle0";
    }
    EXPECT_GT(idle0, 5);
    EXPECT_LT(idle0, 35);
}

// The shield carrier in sight of the ship: the gun's trigger lowers the plate 3 steps later, the beam
// comes on a second after that and reaches its full 1392 pixels with no wall in the way, goes off two
// seconds later, and the plate comes up a second after that.
TEST_F(Reactions, TheShieldCarriersBeamCycle)
{
    Value unit;
    int frame = 0;
    std::vector<std::pair<int, double>> plate, beam;
    double reach = 0;
    OnCreate([&] {
        Units(1200, 1000);
        Area(1000, 1000);
        unit = instance_create(1000, 1000, obj_Ai_New_Shield);
    });
    OnStep([&] {
        ++frame;
        Value shieldPlate = of(unit)[shield];
        double active = Builtin(shieldPlate, "phy_active"), on = Of(unit, BEAM_ON);
        if (plate.empty() || plate.back().second != active) plate.push_back({frame, active});
        if (beam.empty() || beam.back().second != on) beam.push_back({frame, on});
        if (frame == 40)
            reach = std::hypot(Of(unit, beam_impact_x) - Value(of(unit)[x]).Real(),
                               Of(unit, beam_impact_y) - Value(of(unit)[y]).Real());
        Pin(unit, 1000, 1000);
    });
    EXPECT_EQ(RunRoom(125), 0) << console;
    EXPECT_EQ(plate, (std::vector<std::pair<int, double>>{{1, 1}, {4, 0}, {122, 1}})) << console;
    EXPECT_EQ(beam, (std::vector<std::pair<int, double>>{{1, 0}, {33, 1}, {93, 0}})) << console;
    EXPECT_NEAR(reach, 1392, 0.5);
}

} // namespace
