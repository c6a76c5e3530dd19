// The sound emitter scripts: the emitter at the instance, its fall-off from the arguments or the defaults,
// the global fall-off model, and the reference version's sound played on its emitter.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"
#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioState.h"

#include <sstream>

namespace {

// The harness game carries no options chunk, so its audio engine bit is off; the emitters need it on.
class SoundEmitter : public GameHarness {
protected:
    static void EngineOn() { g_Audio.engineFlag = true; }
};

// The emitter's position and fall-off as the engine holds them, or "none" for a handle it does not know.
std::string EmitterState(const Value& handle)
{
    const AudioEmitter* e = Audio_EmitterAt(static_cast<int32_t>(handle.Real()));
    if (!e) return "none";
    std::ostringstream out;
    out << e->position[0] << "," << e->position[1] << "," << e->position[2] << " " << e->falloffReference << "/"
        << e->falloffMaximum << "/" << e->falloffFactor;
    return out.str();
}

TEST_F(SoundEmitter, ArgumentsAboveZeroReplaceTheDefaultRangeAndRate)
{
    struct Case {
        double range, rate;
        const char* variables; // range falloff rate
        const char* emitter;
    } cases[] = {
        {0, 0, "300 120 2", "40,60,0 120/300/2"},
        {500, 3, "500 200 3", "40,60,0 200/500/3"},
        {500, 0, "500 200 2", "40,60,0 200/500/2"},
        {-10, -1, "300 120 2", "40,60,0 120/300/2"},
    };
    std::vector<std::string> variables, emitters, handles;
    SpyOn("audio_falloff_set_model");
    OnCreate([&] {
        EngineOn();
        x = 40;
        y = 60;
        for (const Case& c : cases) {
            CallScript("setup_audio", {c.range, c.rate});
            variables.push_back(Value(range).Text() + " " + Value(falloff).Text() + " " + Value(rate).Text());
            emitters.push_back(EmitterState(s_emit));
            handles.push_back(Value(s_emit).Text());
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(variables.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(variables[i], cases[i].variables) << "arguments " << cases[i].range << ", " << cases[i].rate;
        EXPECT_EQ(emitters[i], cases[i].emitter) << "arguments " << cases[i].range << ", " << cases[i].rate;
    }
    EXPECT_NE(handles[0], handles[1]); // every call makes a new emitter
    ASSERT_EQ(SpiedCalls().size(), std::size(cases));
    for (const harness::SpiedCall& call : SpiedCalls()) EXPECT_EQ(call.args, std::vector<std::string>{"5"});
}

TEST_F(SoundEmitter, TheReferenceVersionPlaysItsSoundOnAFixedFalloffAndLeavesTheModel)
{
    std::string state, emitter;
    SpyOn("audio_falloff_set_model");
    SpyOn("audio_play_sound_on");
    OnCreate([&] {
        EngineOn();
        x = 12;
        y = 34;
        CallScript("audio_reference");
        state = Value(range).Text() + " " + Value(falloff).Text() + " " + Value(rate).Text() + " " + Value(my_sound).Text();
        emitter = EmitterState(s_emit);
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(state, "400 160 3 -4");
    EXPECT_EQ(emitter, "12,34,0 160/400/3");
    ASSERT_EQ(SpiedCalls().size(), 1u);
    EXPECT_EQ(SpiedCalls()[0].name, "audio_play_sound_on");
    ASSERT_EQ(SpiedCalls()[0].args.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(SpiedCalls()[0].args.begin() + 1, SpiedCalls()[0].args.end()),
              (std::vector<std::string>{"-4", "0", "100"}));
}

} // namespace
