// Defence areas and the defend trigger: the fixed formation positions, the links found at room start, the
// player's distance and the path to it, and the movers sent to the area nearest the trigger.
#include "tests/game/levellogic/LevelLogicRoom.h"

#include <algorithm>
#include <cmath>

using namespace kit;

namespace {
// The motion-planning grid the objective controller builds at room start, empty: 8-pixel cells.
void EmptyGrid() { global.path_grid = mp_grid_create(0, 0, room_width / 8, room_height / 8, 8, 8); }
} // namespace

// The radius is half the smaller scaled side; positions 0 to 7 lie on it, 8 to 15 at 0.65 of it, 16 and
// 17 at 0.33.
TEST_F(LevelLogicTest, AnAreaLaysItsEighteenPositionsOutFromItsScaledSize)
{
    struct Case {
        float xscale, yscale;
        double radius;
    };
    for (const Case& c : {Case{3, 3, 96}, Case{2, 3, 64}}) {
        Fresh();
        double radius = 0;
        std::vector<std::pair<double, double>> pos;
        OnCreate([&] {
            global.player_pos_x = 0;
            global.player_pos_y = 0;
            EmptyGrid();
            // As placed at that scale: the Create again with the scale set.
            Value area = instance_create(400, 300, obj_Ai_Defend_Area);
            WITH(area) {
                image_xscale = c.xscale;
                image_yscale = c.yscale;
                event_perform(ev_create, 0);
                event_user(1);
            }
        });
        OnStep([&] {
            Value area = instance_find(obj_Ai_Defend_Area, 0);
            radius = Real(of(area)[defend_radius]);
            for (int i : {0, 3, 8, 16})
                pos.emplace_back(Real(of(area)[form_pos][i][0]), Real(of(area)[form_pos][i][1]));
        });
        EXPECT_EQ(RunCatalogue(1), 0) << console;
        EXPECT_EQ(radius, c.radius);
        ASSERT_EQ(pos.size(), 4u);
        EXPECT_NEAR(pos[0].first, 400 + c.radius, 1e-3);      // 0 degrees
        EXPECT_NEAR(pos[1].second, 300 + c.radius, 1e-3);     // 270 degrees: down
        EXPECT_NEAR(pos[2].first, 400 + 0.65 * c.radius * std::cos(23 * M_PI / 180), 1e-3);
        EXPECT_NEAR(pos[2].second, 300 - 0.65 * c.radius * std::sin(23 * M_PI / 180), 1e-3);
        EXPECT_NEAR(pos[3].first, 400 + 0.33 * c.radius, 1e-3);
    }
}

// Three areas in a row 400 and 600 pixels apart and one on a blocked cell: links below 800 pixels of path,
// a console line for every path that cannot be made; once a second the path to the player and the link
// nearest the player.
TEST_F(LevelLogicTest, AreasLinkToTheirNeighboursAndFollowThePlayer)
{
    Value a, b, c, shut;
    struct Seen {
        std::vector<double> links;
        double reach, length, range, near, route, routeDist;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        global.player_pos_x = 1100;
        global.player_pos_y = 450;
        EmptyGrid();
        a = instance_create(100, 100, obj_Ai_Defend_Area);
        b = instance_create(500, 100, obj_Ai_Defend_Area);
        c = instance_create(1100, 100, obj_Ai_Defend_Area);
        shut = instance_create(300, 500, obj_Ai_Defend_Area);
        mp_grid_add_cell(global.path_grid, 300 / 8, 500 / 8);
        WITH(obj_Ai_Defend_Area) { event_user(1); }
    });
    OnStep([&] {
        if (++step != 32) return;
        for (const Value& area : {a, b, c, shut}) {
            Seen s;
            Value list = of(area)[link_list];
            for (int i = 0; i < ds_list_size(list).Int(); ++i) s.links.push_back(ds_list_find_value(list, i).Real());
            s.reach = Real(of(area)[CAN_REACH]), s.length = Real(of(area)[reach_length]), s.range = Real(of(area)[IN_RANGE]);
            s.near = Real(of(area)[PLAYER_NEAR]), s.route = Real(of(area)[player_route_area]);
            s.routeDist = Real(of(area)[player_route_dist]);
            seen.push_back(s);
        }
    });
    EXPECT_EQ(RunCatalogue(32), 0) << console;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].links, (std::vector<double>{b.Real()}));
    // The middle area lists both neighbours, in the order the with-statement visits them.
    std::vector<double> middle = seen[1].links;
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<double>{a.Real(), c.Real()}));
    EXPECT_EQ(seen[2].links, (std::vector<double>{b.Real()}));
    EXPECT_TRUE(seen[3].links.empty());
    EXPECT_EQ(Times(console, "Can't make link"), 6u);
    // The nearest link of the middle area is the right-hand one; an area without links points at entry 0.
    EXPECT_EQ(seen[1].route, seen[1].links[0] == c.Real() ? 0 : 1);
    EXPECT_NEAR(seen[1].routeDist, 350, 1e-9);
    EXPECT_EQ(seen[3].route, 0);
    EXPECT_EQ(seen[3].routeDist, 0);
    // Within 400 pixels of straight line and of path only the area above the player.
    EXPECT_EQ(seen[2].near, 1);
    EXPECT_EQ(seen[1].near, 0);
    EXPECT_EQ(seen[2].reach, 1);
    EXPECT_EQ(seen[2].range, 1);
    EXPECT_EQ(seen[1].reach, 1);
    EXPECT_EQ(seen[1].range, 0);
    EXPECT_GT(seen[1].length, 400);
    EXPECT_EQ(seen[3].reach, 0);
    EXPECT_EQ(seen[3].length, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// A signal sends a blind mover with a short enough path sprinting to the area nearest the trigger; a mover
// that sees the player, or whose path is too long, only learns where the player is. A trigger made before
// any area sends nobody anywhere.
TEST_F(LevelLogicTest, TheDefendTriggerSendsBlindMoversToItsArea)
{
    for (bool area : {true, false}) {
        Fresh();
        StandIn(obj_Ai_Mover_Mk2, {});
        Value trigger, place, blind, seeing, far;
        struct Mover {
            double target, found, speed, sprint, state, changed, patrol, known, following;
        };
        std::vector<Mover> movers;
        OnCreate([&] {
            global.player_pos_x = 1000;
            global.player_pos_y = 600;
            EmptyGrid();
            if (area) place = instance_create(600, 300, obj_Ai_Defend_Area);
            trigger = instance_create(620, 320, obj_Ai_Defend_Trigger);
            if (area) WITH(obj_Ai_Defend_Area) { event_user(1); }
            for (double x : {300.0, 500.0, 1200.0}) {
                Value m = instance_create(x, 300, obj_Ai_Mover_Mk2);
                of(m)[LOS_TO_PLAYER] = x == 500 ? 1 : 0;
                of(m)[drone_path] = -1;
                of(m)[drone_speed] = 2;
                of(m)[current_speed] = 0;
                of(m)[max_attack_range] = 400;
                of(m)[MOVE] = 7;
                of(m)[STATE] = 1;
                of(m)[SPRINT] = 0;
                of(m)[PATH_CHANGED] = 0;
                of(m)[PATH_FOUND] = 0;
                of(m)[patrol_time] = 90;
                of(m)[patrol_count] = 0;
                of(m)[area_target] = noone;
                of(m)[PLAYER_POSITION_KNOWN] = 0;
                (x == 300 ? blind : x == 500 ? seeing : far) = m;
            }
        });
        OnStep([&] {
            if (++step == 2) SignalAlarm(trigger, 9, 1);
            if (step != 3) return;
            for (const Value& m : {blind, seeing, far})
                movers.push_back({Real(of(m)[area_target]), Real(of(m)[PATH_FOUND]), Real(of(m)[current_speed]),
                                  Real(of(m)[SPRINT]), Real(of(m)[STATE]), Real(of(m)[PATH_CHANGED]),
                                  Real(of(m)[patrol_count]), Real(of(m)[PLAYER_POSITION_KNOWN]),
                                  Real(of(m)[path_index]) == Real(of(m)[drone_path]) ? 1.0 : 0.0});
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        ASSERT_EQ(movers.size(), 3u);
        for (const Mover& m : movers) EXPECT_EQ(m.known, 1);
        if (area) {
            EXPECT_EQ(movers[0].target, place.Real());
            EXPECT_EQ(movers[0].found, 1);
            EXPECT_EQ(movers[0].speed, 3);
            EXPECT_EQ(movers[0].sprint, 1);
            EXPECT_EQ(movers[0].state, 7);
            EXPECT_EQ(movers[0].changed, 1);
            EXPECT_EQ(movers[0].patrol, 90);
            EXPECT_EQ(movers[0].following, 1);
            // The far mover's path is too long: it keeps its state, with the new target and path.
            EXPECT_EQ(movers[2].target, place.Real());
            EXPECT_EQ(movers[2].found, 1);
            EXPECT_EQ(movers[2].state, 1);
            EXPECT_EQ(movers[2].sprint, 0);
        } else {
            EXPECT_EQ(movers[0].target, noone);
            EXPECT_EQ(movers[0].state, 1);
        }
        EXPECT_EQ(movers[1].target, noone);
        EXPECT_EQ(movers[1].state, 1);
        EXPECT_EQ(movers[1].sprint, 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
