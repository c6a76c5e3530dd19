// Evasion and dodging: the escape point across the line to the player at the farthest clear distance,
// dodges 45 degrees off it turning in 10-degree steps, no-go zones refused, and the older stepped
// evasion with its state change.
#include "tests/game/scripts/AiRoom.h"

namespace {

class Evasion : public AiRoom {
protected:
    // Inside a callback: the enemy at (300, 240) with the player straight to its right.
    static void Face()
    {
        x = 300;
        y = 240;
        global.player_pos_x = 500;
        global.player_pos_y = 240;
    }
    // The candidate 48 pixels from (300, 240) at the angle, as collision_line's target point text.
    static std::string Candidate(double degrees)
    {
        double r = degrees * M_PI / 180;
        return Value(300 + 48 * std::cos(r)).Text() + "," + Value(240 - 48 * std::sin(r)).Text();
    }
};

TEST_F(Evasion, EscapePointLiesAcrossTheLineAtTheFarthestDistance)
{
    DefineLevel();
    SpyOn("collision_line");
    struct Result {
        std::string found;
        double distance = 0, angle = 0;
    };
    std::vector<Result> results;
    std::string none;
    size_t probesOfNone = 0;
    OnCreate([&] {
        Face();
        for (int side : {1, 0}) {
            for (int i = 0; i < 20; ++i) {
                Result r;
                r.found = CallScript("ai_evade_check_line", {side, 6}).Text();
                r.distance = Value(point_distance(x, y, evade_to_x, evade_to_y)).Real();
                r.angle = Value(point_direction(x, y, evade_to_x, evade_to_y)).Real();
                if (r.angle > 180) r.angle -= 360;
                results.push_back(r);
            }
        }
        // One distance step or fewer probes nothing, through all eleven passes.
        evade_to_x = -7;
        evade_to_y = -8;
        size_t before = CallsOf("collision_line").size();
        none = CallScript("ai_evade_check_line", {1, 1}).Text();
        none += " " + Value(evade_to_x).Text() + "," + Value(evade_to_y).Text();
        probesOfNone = CallsOf("collision_line").size() - before;
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(results.size(), 40u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].found, "1");
        EXPECT_NEAR(results[i].distance, 80, 1e-4); // candidates at 16 .. 80 pixels, the farthest wins
        double side = i < 20 ? 1 : -1;
        EXPECT_GE(results[i].angle * side, 60 - 1e-4) << i;
        EXPECT_LE(results[i].angle * side, 120 + 1e-4) << i;
    }
    EXPECT_EQ(none, "0 -7,-8");
    EXPECT_EQ(probesOfNone, 0u);
    // Each call found its point in the first pass: with six steps, five candidates of three line tests.
    EXPECT_EQ(CallsOf("collision_line").size(), 40u * 15u);
}

TEST_F(Evasion, DodgeTurnsAwayFromBlockedAndNoGoCandidates)
{
    DefineLevel();
    Define(obj_NoDamage_Blockout, "obj_NoDamage_Blockout", obj_Blockout_Parent, kBox256);
    SpyOn("collision_line");
    SpyOn("collision_circle");
    std::string open, openRight, refused, boxed;
    size_t boxedLines = 0, boxedCircles = 0;
    OnCreate([&] {
        Face();
        auto dodge = [] {
            return Value(dodge_vec_x).Text() + "," + Value(dodge_vec_y).Text() + " " + Value(dodge_x).Text() + "," + Value(dodge_y).Text();
        };
        open = CallScript("ai_dodge_set", {1}).Text();
        open += " " + dodge();
        openRight = CallScript("ai_dodge_set", {0}).Text();
        openRight += " " + dodge();
        // A no-go zone on the 45-degree candidate: the 55 and 65 degree spots still touch it, 75 is clear.
        Value zone = instance_create(300 + 48 * std::cos(M_PI / 4), 240 - 48 * std::sin(M_PI / 4), obj_Ai_No_Go);
        refused = CallScript("ai_dodge_set", {1}).Text();
        refused += " " + dodge();
        of(zone)[x] = -1000;
        // Inside a large blockout every line is blocked: seven tries, then 0 and the last dodge kept.
        instance_create(300, 240, obj_NoDamage_Blockout);
        size_t lines = CallsOf("collision_line").size(), circles = CallsOf("collision_circle").size();
        boxed = CallScript("ai_dodge_set", {0}).Text();
        boxed += " " + dodge();
        boxedLines = CallsOf("collision_line").size() - lines;
        boxedCircles = CallsOf("collision_circle").size() - circles;
    });
    EXPECT_EQ(Run(), 0) << console;
    double c = std::cos(M_PI / 4);
    std::string unit = Value(c).Text() + "," + Value(-c).Text(), point = Value(300 + 48 * c).Text() + "," + Value(240 - 48 * c).Text();
    EXPECT_EQ(open, "1 " + unit + " " + point);
    EXPECT_EQ(openRight, "1 " + Value(c).Text() + "," + Value(c).Text() + " " + point.substr(0, point.find(',')) + "," +
                             Value(240 + 48 * c).Text());
    double r75 = 75 * M_PI / 180;
    EXPECT_EQ(refused, "1 " + Value(std::cos(r75)).Text() + "," + Value(-std::sin(r75)).Text() + " " + Candidate(75));
    EXPECT_EQ(boxed, refused.replace(0, 1, "0"));
    EXPECT_EQ(boxedLines, 21u);
    EXPECT_EQ(boxedCircles, 21u);
    // The seven boxed tries, clockwise: base - 45, 55, ... 105 degrees.
    std::vector<std::string> lines = CallsOf("collision_line");
    ASSERT_GE(lines.size(), 21u);
    for (int k = 0; k < 7; ++k) {
        const std::string& call = lines[lines.size() - 21 + static_cast<size_t>(k) * 3];
        EXPECT_EQ(call.substr(0, call.find(',', call.find(',', call.find(',', call.find(',') + 1) + 1) + 1)),
                  "300,240," + Candidate(-45 - 10 * k))
            << k;
    }
}

TEST_F(Evasion, SteppedEvasionProbesBesideTheEnemyAndChangesItsState)
{
    SpyOn("path_end");
    std::string probed, none, evading, unchanged;
    OnCreate([&] {
        Face();
        evade_step = 10;
        evade_dist = 3;
        probed = CallScript("ai_evade_check_stepped", {1}).Text();
        probed += " " + Value(evade_start_x).Text() + "," +
                 Value(evade_start_y).Text() + " " + Value(evade_to_x).Text() + "," + Value(evade_to_y).Text();
        EVADE = 5;
        STATE = 2;
        EVADE_OUT = 0;
        CallScript("ai_old_evade");
        evading = Value(STATE).Text() + "," + Value(EVADE_OUT).Text();
        // Nothing to probe: 0, the start point set, the last probe kept.
        evade_dist = 0;
        evade_to_x = -7;
        x = 310;
        none = CallScript("ai_evade_check_stepped", {0}).Text();
        none += " " + Value(evade_start_x).Text() + " " + Value(evade_to_x).Text();
        STATE = 2;
        EVADE_OUT = 0;
        CallScript("ai_old_evade");
        unchanged = Value(STATE).Text() + "," + Value(EVADE_OUT).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(probed, "1 300,240 300,220"); // the third probe, 20 pixels up (counter-clockwise from right)
    EXPECT_EQ(evading, "5,1");
    EXPECT_EQ(none, "0 310 -7");
    EXPECT_EQ(unchanged, "2,0");
    EXPECT_EQ(CallsOf("path_end").size(), 1u);
}

} // namespace
