// The glows, the drop shadow, pausing and the small utility scripts, with the drawing, particle and
// physics built-ins spied on.
#include "tests/game/harness/GameHarness.h"

#include <set>

#include "game/kit/Kit.h"
#include "runner/physics/RoomWorld.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/effects/EffectsState.h"

namespace {

// Fixture on the plain harness, without level objects or sprites. Tests act inside OnCreate, copy
// what they need into locals, and compare those and the spied calls once Run has returned.
class Effects : public GameHarness {
protected:
    // The spied calls of one built-in, each as its arguments joined by ",".
    std::vector<std::string> CallsOf(const std::string& name) const
    {
        std::vector<std::string> out;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            if (call.name != name) continue;
            std::string text;
            // The comma is added only once there is text, so an empty first argument would leave
            // no leading comma.
            for (const std::string& arg : call.args) text += (text.empty() ? "" : ",") + arg;
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(Effects, SmallUtilities)
{
    struct Case {
        const char* script;
        Value arg;
        const char* result;
    } cases[] = {
        {"dec_two", 3.14159, "3.14"}, {"dec_two", 7, "7"},          {"dec_two", -2.468, "-2.47"},
        {"bool_string", 0.5, "FALSE"}, {"bool_string", 0.51, "TRUE"}, {"bool_string", -3, "FALSE"},
    };
    std::vector<std::string> got;
    std::set<std::string> flips;
    OnCreate([&] {
        for (Case& c : cases) got.push_back(CallScript(c.script, {c.arg}).Text());
        // A fair coin shows both sides within 200 flips except with a chance of 2 in 2^200, and
        // the set also exposes a result other than 0 or 1.
        for (int i = 0; i < 200; ++i) flips.insert(CallScript("coin_flip").Text());
        // For these four only the call itself matters: their results are counted below but not
        // compared.
        for (const char* empty : {"create_additional_colors", "player_fire_gun", "save_medals", "scratch_pad"})
            got.push_back(CallScript(empty).Text());
    });
    EXPECT_EQ(Run(), 0) << console;
    // Stops the test before got is indexed if the callback ended early.
    ASSERT_EQ(got.size(), std::size(cases) + 4);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(got[i], cases[i].result) << cases[i].script;
    EXPECT_EQ(flips, (std::set<std::string>{"0", "1"}));
}

TEST_F(Effects, GlowsDrawAdditivelyAndLeaveTheBlendModeNormal)
{
    SpyOn("draw_set_blend_mode");
    SpyOn("draw_sprite_ext");
    struct Case {
        const char* script;
        int sprite;
        const char* alpha;
    } cases[] = {
        {"add_yellow_glow", spr_Bullet_Glow, "0.25"},
        {"add_blue_glow", spr_Bullet_Glow_Blue, "0.25"},
        {"add_red_glow", spr_Bullet_Glow_Red, "0.25"},
        {"add_green_glow", spr_Bullet_Glow_Green, "0.36"},
    };
    OnCreate([&] {
        x = 40;
        y = 60;
        for (const Case& c : cases) CallScript(c.script, {1.5});
        // A scale of zero is still drawn, which makes five glows and therefore ten blend mode
        // changes.
        CallScript("add_red_glow", {0});
    });
    EXPECT_EQ(Run(), 0) << console;
    std::vector<std::string> modes = CallsOf("draw_set_blend_mode"), sprites = CallsOf("draw_sprite_ext");
    ASSERT_EQ(modes.size(), 10u);
    // The changes come in pairs, 1 for additive and then 0 for normal. A glow that left the
    // additive mode on would brighten whatever is drawn next.
    for (size_t i = 0; i < modes.size(); i += 2) {
        EXPECT_EQ(modes[i], "1");
        EXPECT_EQ(modes[i + 1], "0");
    }
    ASSERT_EQ(sprites.size(), 5u);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sprites[i], std::to_string(cases[i].sprite) + ",0,40,60,1.50,1.50,0,16777215," + cases[i].alpha);
    EXPECT_EQ(sprites[4], std::to_string(spr_Bullet_Glow_Red) + ",0,40,60,0,0,0,16777215,0.25");
}

TEST_F(Effects, ShadowDrawsOnlyOverAShadowTileAndLeavesTheInstanceWhite)
{
    auto state = [] { return Value(x).Text() + "," + Value(y).Text() + "," + Value(image_blend).Text() + "," + Value(image_alpha).Text(); };
    std::vector<std::string> drawn; // the instance as draw_self draws it
    // The spy's callback runs at the moment of the draw, so it sees the position and colour the
    // script sets only for the shadow and has changed again by the time it returns.
    SpyOn("draw_self", [&] { drawn.push_back(state()); });
    FixtureRoom([](datafile::RoomDef& room) {
        datafile::RoomTileDef shadow, other;
        // The tile covers pixels 96..127 both ways, so (100, 100) lies on it. The other tile
        // covers (10, 10) at depth 0, which shows that a tile on any other depth than the shadow's
        // does not count.
        shadow.x = shadow.y = 96;
        shadow.width = shadow.height = 32;
        shadow.depth = 1000000;
        other.width = other.height = 32; // under the open-space point, on another layer
        other.depth = 0, other.id = 10000002;
        room.tiles = {shadow, other};
    });
    std::vector<std::string> states;
    size_t drawsOverSpace = 0;
    OnCreate([&] {
        global.shadow_length = 8;
        x = 10;
        y = 10;
        // Neither white nor opaque, so that an untouched instance can be told from one the script
        // has reset.
        image_blend = 255;
        image_alpha = 0.5;
        CallScript("draw_shadow"); // open space
        // Taken between the two calls, as the total after the run would not show which of them
        // drew.
        drawsOverSpace = SpiedCalls().size();
        states.push_back(state());
        x = 100;
        y = 100;
        CallScript("draw_shadow");
        states.push_back(state());
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(drawsOverSpace, 0u);
    EXPECT_EQ(drawn, (std::vector<std::string>{"92,108,0,0.65"})); // 8 to the lower left, black, 0.65
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], "10,10,255,0.50");
    // The position comes back, but the blend and alpha do not return to 255 and 0.5: they end as
    // white and 1, so a caller's own tint is lost after a shadow.
    EXPECT_EQ(states[1], "100,100,16777215,1");
}

TEST_F(Effects, PauseStopsFourParticleSystemsAndThePhysicsWorld)
{
    SpyOn("part_system_automatic_update");
    SpyOn("physics_pause_enable");
    // Without physics in the room there is no world to pause, and the runner's complaint about
    // that is what the last check looks for.
    FixtureRoom([](datafile::RoomDef& room) { room.physics = true; });
    std::string systems, paused;
    std::vector<std::string> states;
    OnCreate([&] {
        global.parsys_below = part_system_create();
        global.parsys_above = part_system_create();
        global.parsys_high = part_system_create();
        global.parsys_deep = part_system_create();
        global.parsys_pod = part_system_create();
        systems = Value(global.parsys_below).Text() + "," + Value(global.parsys_above).Text() + "," + Value(global.parsys_high).Text() + "," +
                  Value(global.parsys_deep).Text();
        // The systems' own update switches (parsys_pod's untouched) and the world's pause, after each call.
        auto world = [&] {
            std::string s;
            for (const Value& system : {Value(global.parsys_below), Value(global.parsys_above), Value(global.parsys_high),
                                        Value(global.parsys_deep), Value(global.parsys_pod)})
                s += ParticleSystem_Get(static_cast<int>(system.Real()))->automaticUpdate ? "1" : "0";
            // A missing world reads as "running", so the "paused" expected after the first call
            // also proves that the world exists.
            return s + " " + (Physics_CurrentWorld() && Physics_CurrentWorld()->paused ? "paused" : "running");
        };
        CallScript("game_pause", {1});
        paused = Value(global.PAUSED).Text();
        states.push_back(world());
        CallScript("game_pause", {0});
        states.push_back(world());
    });
    EXPECT_EQ(Run(), 0) << console;
    std::vector<std::string> expected;
    // Builds the calls in the order they must come: with systems "0,1,2,3" first "0,0", "1,0",
    // "2,0", "3,0" for the pause, then the same four ending in 1 for the resume.
    for (const char* on : {"0", "1"}) {
        std::string rest = systems;
        for (size_t start = 0;;) {
            size_t comma = rest.find(',', start);
            // At the last id comma is npos, and the huge length that results is cut by substr to
            // the end of the string.
            expected.push_back(rest.substr(start, comma - start) + "," + on);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    EXPECT_EQ(CallsOf("part_system_automatic_update"), expected);
    // The switches run opposite ways: pausing sends 1 to the physics world but 0 to the particle
    // systems.
    EXPECT_EQ(CallsOf("physics_pause_enable"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(paused, "1");
    EXPECT_EQ(states, (std::vector<std::string>{"00001 paused", "11111 running"}));
    EXPECT_EQ(console.find("does not have a physics world"), std::string::npos) << console;
}

TEST_F(Effects, WaterPlumeBurstsAtTheCallerAndTheDebugQueueFillsAndEmpties)
{
    SpyOn("part_emitter_region");
    SpyOn("part_emitter_burst");
    FixtureObject(obj_ControlPanel, "obj_ControlPanel");
    std::string queued, cleared, plume;
    OnCreate([&] {
        // The particle system and type have to exist before the script named pad runs, as it
        // bursts that type.
        global.parsys_below = part_system_create();
        global.part_Water_Plume = part_type_create();
        plume = Value(global.part_Water_Plume).Text();
        x = 12;
        y = 34;
        CallScript("pad");
        Value panel = instance_create(0, 0, obj_ControlPanel);
        of(panel)[debug_queue] = ds_queue_create();
        of(panel)[debug_queue_buffer] = ds_queue_create();
        // Seeds the second queue, since otherwise its size of 0 after the clear would prove
        // nothing.
        ds_queue_enqueue(of(panel)[debug_queue_buffer], "old");
        CallScript("msg_debug_add", {"first"});
        CallScript("msg_debug_add", {"second"});
        queued = ds_queue_size(of(panel)[debug_queue]).Text() + "," + ds_queue_head(of(panel)[debug_queue]).Text();
        CallScript("msg_debug_clear");
        cleared = ds_queue_size(of(panel)[debug_queue]).Text() + "," + ds_queue_size(of(panel)[debug_queue_buffer]).Text();
    });
    Run();
    std::vector<std::string> region = CallsOf("part_emitter_region"), burst = CallsOf("part_emitter_burst");
    ASSERT_EQ(region.size(), 1u);
    // Equal minimum and maximum shrink the region to the caller's point (12, 34). The ids in front
    // are left out of the match, as they depend on what was created before.
    EXPECT_NE(region[0].find(",12,12,34,34,1,0"), std::string::npos) << region[0];
    ASSERT_EQ(burst.size(), 1u);
    // Searching back from size - 4 steps over the comma before "33" and stops at the one before
    // the type: "0,0,5,33" gives ",5,33".
    EXPECT_EQ(burst[0].substr(burst[0].rfind(",", burst[0].size() - 4)), "," + plume + ",33");
    // Both messages are waiting and the head is the older one, so they are read in the order they
    // were added.
    EXPECT_EQ(queued, "2,first");
    EXPECT_EQ(cleared, "0,0");
}

} // namespace
