// The gun rounds' endings: the spark fan (and on the ground the dirt fan) thrown back along the path with
// the shared particle types set back afterwards, the impact flash turned to the round, each round's sound
// and emitter; the pellet's one spark; the bang's six frames.
#include "tests/game/weapons/WeaponRoom.h"

#include "runner/audio/AudioEmitter.h"

#include <cmath>

namespace {

// The endings are observed in two ways: calls to the functions named in SpyOn are logged with
// their arguments as text, and flashes, emitters and damage are read from the room itself. The log
// grows through the whole run, so a test notes its size before destroying a round and reads only
// what was added after. SpyOn has to be called before RunRoom, since the rounds are made and ended
// inside it.
class GunRounds : public WeaponRoom {};

// What one round is expected to leave. sparks is the count of each burst, and emitterFreed tells
// whether the round's emitter is already gone right after its destruction.
struct RoundCase {
    int32_t round;
    int sparks;
    bool flash;
    int sound;         // -1: none
    bool emitterFreed;
};

// The first row is the only one with a sound and the only one whose emitter outlives the round;
// the second shows that a flash alone does not keep the emitter.
const RoundCase kRounds[] = {
    {obj_Bullet, 3, true, snd_Bullet_Blockout_Impact, false},
    {obj_Bullet_P_Cannon, 3, true, -1, true}, // no sound plays on it
    {obj_Shotgun, 1, false, -1, true},
    {obj_Beam_Laser, 3, false, -1, true},
    {obj_Lightning_Bullet, 3, false, -1, true},
    {obj_Missile_1, 3, false, -1, true},
};

TEST_F(GunRounds, AnEndingOnTheGroundThrowsSparksAndDirtBackAlongThePath)
{
    struct Seen {
        std::vector<std::string> calls; // name and arguments, in order
        double flashes = 0, flashAngle = 0, emitterExists = -1;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        NewMission();
        for (const RoundCase& c : kRounds) {
            Value round = instance_create(1500, 1500, c.round);
            // Came from the left: the way back points at 180 degrees.
            of(round)[last_x] = 1400;
            // Same height as the round, so the path is level and the way back is exactly 180: the
            // sparks' 100 to 260 is 180 plus or minus 80, the dirt's 120 to 240 is 180 plus or
            // minus 60.
            of(round)[last_y] = 1500;
            of(round)[HIT_DIRT] = 1;
            // Differs from both the path and its reverse, so a flash at 30 must have taken its
            // angle from the round's image.
            of(round)[image_angle] = 30;
            // Taken while the round still exists, because the handle is needed after its
            // destruction.
            Value emitter = of(round)[s_emit];
            size_t first = SpiedCalls().size();
            // Flashes of earlier rows are still in the room, so only the increase counts: for the
            // second row the total goes from 1 to 2.
            double flashes = Count(obj_Bullet_Impact);
            WITH(round) { instance_destroy(); }
            Seen s;
            for (size_t i = first; i < SpiedCalls().size(); ++i) {
                std::string line = SpiedCalls()[i].name;
                for (const std::string& a : SpiedCalls()[i].args) line += " " + a;
                s.calls.push_back(line);
            }
            s.flashes = Count(obj_Bullet_Impact) - flashes;
            // This visits the flashes of earlier rows too, but every row sets 30, so the order of
            // the visit does not matter.
            WITH(obj_Bullet_Impact) { s.flashAngle = Value(image_angle).Real(); }
            s.emitterExists = Audio_EmitterExists(emitter.Int());
            seen.push_back(s);
        }
    });
    for (const char* name : {"part_type_direction", "part_type_gravity", "part_emitter_burst", "audio_play_sound_on"}) SpyOn(name);
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(kRounds));
    for (size_t i = 0; i < seen.size(); ++i) {
        const RoundCase& c = kRounds[i];
        const Seen& s = seen[i];
        std::vector<std::string> directions, gravities, bursts, sounds;
        for (const std::string& line : s.calls) {
            std::istringstream in(line);
            std::string name;
            in >> name;
            std::vector<double> a;
            // std::stod throws on text that is not a number, so each function spied on here must
            // take only numeric arguments.
            for (std::string w; in >> w;) a.push_back(std::stod(w));
            std::ostringstream out;
            // Starts at 1 to leave out the particle type, whose handle is set at run time and
            // cannot be written into the expected text.
            for (size_t k = 1; k < a.size(); ++k) out << (k > 1 ? "," : "") << a[k];
            if (name == "part_type_direction") directions.push_back(out.str());
            if (name == "part_type_gravity") gravities.push_back(out.str());
            if (name == "part_emitter_burst") bursts.push_back(std::to_string(int(a.back())));
            if (name == "audio_play_sound_on") sounds.push_back(std::to_string(int(a[1])));
        }
        // Sparks 100..260 then all round; dirt 120..240, then straight up with gravity 0.1 toward 270.
        EXPECT_EQ(directions, (std::vector<std::string>{"100,260,0,0", "0,360,0,0", "120,240,0,0", "90,90,0,0"})) << i;
        EXPECT_EQ(gravities, (std::vector<std::string>{"0,270", "0.1,270"})) << i;
        std::string n = std::to_string(c.sparks);
        // One burst of sparks and one of dirt, both with the same count.
        EXPECT_EQ(bursts, (std::vector<std::string>{n, n})) << i;
        EXPECT_EQ(s.flashes, c.flash ? 1 : 0) << i;
        if (c.flash) {
            EXPECT_EQ(s.flashAngle, 30) << i;
        }
        std::vector<std::string> expectedSounds;
        if (c.sound >= 0) expectedSounds.push_back(std::to_string(c.sound));
        EXPECT_EQ(sounds, expectedSounds) << i;
        EXPECT_EQ(s.emitterExists, c.emitterFreed ? 0 : 1) << i;
    }
}

// The gun round's emitter goes with its impact flash while the impact sound plays out on it, and is freed
// once the sound's length has passed, or when the room ends first.
TEST_F(GunRounds, TheImpactFlashFreesTheRoundsEmitterOnceItsSoundHasPlayedOut)
{
    for (bool roomEnds : {false, true}) {
        SCOPED_TRACE(roomEnds);
        // The second pass needs a fresh harness, or the callbacks and state of the first would
        // carry over; the console is cleared for the same reason, as it is searched for errors
        // below.
        harness::The() = harness::State{};
        console.clear();
        int creates = 0, frame = 0, wait = 0;
        Value emitter = -1;
        double handed = -1, before = -1, after = -1;
        // Runs again when the room restarts: the first run sets up the round, the second looks at
        // what became of the emitter.
        OnCreate([&] {
            if (++creates == 1) {
                NewMission();
                Value round = instance_create(1500, 1500, obj_Bullet);
                emitter = of(round)[s_emit];
                WITH(round) { instance_destroy(); }
                handed = Value(of(instance_find(obj_Bullet_Impact, 0))[s_emit] == emitter).Real();
                // Seconds are turned into steps at 30 a second, rounded up, plus one: a sound of
                // 1.01 seconds would give 30.3, then 31, then 32.
                wait = int(std::ceil(Value(audio_sound_length(snd_Bullet_Blockout_Impact)).Real() * 30)) + 1;
            } else {
                after = Audio_EmitterExists(emitter.Int());
            }
        });
        OnStep([&] {
            ++frame;
            if (roomEnds && frame == 1) room_restart();
            // Sampling the step before the end as well as the end itself pins the release to one
            // step; a release that came early would fail here.
            if (!roomEnds && frame == wait - 1) before = Audio_EmitterExists(emitter.Int());
            if (!roomEnds && frame == wait) after = Audio_EmitterExists(emitter.Int());
        });
        EXPECT_EQ(RunRoom(roomEnds ? 3 : 100), 0) << console; // the placeholder sound lasts under 3 s
        EXPECT_EQ(handed, 1);
        EXPECT_GT(wait, 1);
        // Together with the check above, this makes sure that both sampled steps lie within the
        // 100 that are run.
        EXPECT_LT(wait, 100);
        if (!roomEnds) {
            EXPECT_EQ(before, 1);
        }
        EXPECT_EQ(after, 0);
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
    }
}

// Destroyed before any end step, a round's history is its creation point; in the air no dirt is thrown.
TEST_F(GunRounds, AnEndingInTheAirThrowsNoDirt)
{
    std::vector<std::string> directions;
    OnCreate([&] {
        NewMission();
        Value round = instance_create(1500, 1500, obj_Bullet);
        size_t first = SpiedCalls().size();
        WITH(round) { instance_destroy(); }
        for (size_t i = first; i < SpiedCalls().size(); ++i) {
            const auto& call = SpiedCalls()[i];
            directions.push_back(call.args.at(1) + "," + call.args.at(2));
        }
    });
    SpyOn("part_type_direction");
    EXPECT_EQ(RunRoom(1), 0) << console;
    // With no distance travelled the direction back is 0, which gives -80 to 80. Two entries, not
    // four, show that the dirt type was never touched.
    EXPECT_EQ(directions, (std::vector<std::string>{"-80,80", "0,360"}));
}

TEST_F(GunRounds, DamageOfEachRoundOnAnEnemy)
{
    const int32_t rounds[] = {obj_Bullet, obj_Bullet_P_Cannon, obj_Shotgun, obj_Beam_Laser, obj_Plasma, obj_Lightning_Bullet};
    // Matched to rounds by position, so the two lists must keep the same order and length.
    const double expected[] = {2, 4, 1, 2, 5, 1};
    std::vector<double> damage;
    OnCreate([&] {
        NewMission();
        for (int32_t r : rounds) {
            // A new enemy for each round, set to 0, so that damage does not add up from one round
            // to the next.
            Value enemy = instance_create(1000, 1000, obj_Ai_Mover);
            of(enemy)[my_damage] = 0;
            Value round = instance_create(1500, 1500, r);
            Contact(round, enemy);
            damage.push_back(Value(of(enemy)[my_damage]).Real());
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(damage, std::vector<double>(std::begin(expected), std::end(expected)));
}

TEST_F(GunRounds, ABangPlaysItsSixFramesOnceAndIsGone)
{
    std::vector<int> alive;
    Value bang;
    OnCreate([&] { bang = instance_create(100, 100, obj_Bullet_Bang); });
    OnStep([&] { alive.push_back(Value(instance_exists(bang)).Int()); });
    EXPECT_EQ(RunRoom(10), 0) << console;
    int seen = int(std::find(alive.begin(), alive.end(), 0) - alive.begin());
    EXPECT_GE(seen, 5);
    // A bang that never ended would give 10, the size of the list, and fail here.
    EXPECT_LE(seen, 6);
}

} // namespace
