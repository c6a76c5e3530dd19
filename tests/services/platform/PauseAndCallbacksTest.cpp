// The pause latch behind os_is_paused, fed by the window's focus events, and the script callback queue.
#include "tests/services/platform/PlatformTestSupport.h"

#include <SDL.h>

#include "platform/window/Window.h"
#include "runner/ds/DSQueue.h"
#include "runner/instance/Script.h"
#include "runner/services/ServicesState.h"
#include "runner/services/platform/PlatformStep.h"
#include "runner/shell/Wiring.h"

class PauseTest : public PlatformTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        PlatformTest::SetUp();
        Runner_WireUpCalls();
        // Drops whatever is queued already, so that a test sees just the events Focus pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        PlatformTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static void Focus(bool gained, uint32_t window)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        event.window.windowID = window;
        // SDL_PushEvent returns 1 when the event was queued; 0 means that an event filter dropped
        // it.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // One game step as the main loop makes it: the messages, then the platform service step.
    double Step()
    {
        Window_PumpEvents();
        PlatformServices_Step();
        return Run("os_is_paused").real();
    }
};

TEST_F(PauseTest, TwoFocusLossesBeforeAStepPauseForExactlyThatStep)
{
    Focus(false, 1);
    // Pumping without a platform step brings in the first loss before the second exists. The two
    // must still make one paused step and one message.
    Window_PumpEvents();
    Focus(false, 1);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Printed(), "Pause event has been registered for this frame\n");
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Printed(), "Pause event has been unregistered\n");
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(Run("Quenzel_OSPauseEvent").real(), 0);
}

TEST_F(PauseTest, FocusMovingToAnotherWindowOfThisRunnerIsNoPause)
{
    Focus(false, 1);
    // Both events are read by the same pump, so the gain is known before the step decides and
    // nothing is printed.
    Focus(true, 2); // a dialog of ours took it
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Printed(), "");
}

namespace {
// RecordCall is a plain function with no access to the fixture, so the list is static. It outlives
// a test, which is why SetUp clears it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}
// Writes a call as its argument count and then the arguments, with reals cut to integers: "left"
// and 7 give "2 left 7", no arguments give "0".
void RecordCall(CInstance*, CInstance*, ScriptValue*, int32_t argc, ScriptValue** args)
{
    std::string line = std::to_string(argc);
    for (int32_t i = 0; i < argc; ++i) {
        const ScriptValue* a = args[i];
        line += a->Kind() == VALUE_STRING ? std::string(" ") + Value_GetStringText(a) : " " + std::to_string(int(a->real));
    }
    Calls().push_back(line);
}
}

class CallbackTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        DS_Reset();
        // Static because the script keeps a pointer to the entry, not a copy.
        static const CompiledScriptEntry entry = {"cb", RecordCall};
        auto* script = new CScript("cb");
        script->compiled = &entry;
        Script_Insert(0, script);
        Calls().clear();
    }
    void TearDown() override
    {
        Script_Free();
        DS_Reset();
        PlatformTest::TearDown();
    }
    int32_t Queue(std::initializer_list<Val> values)
    {
        int32_t q = DS_AllocQueueSlot();
        for (const Val& v : values) DS_GetQueue(q)->Enqueue(&v.v);
        return q;
    }
};

TEST_F(CallbackTest, WithoutAQueueNothingRuns)
{
    ScriptCallbacks_Run();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CallbackTest, ARecordRunsItsScriptOnceWithItsArgumentsAndABadIndexDropsOneValue)
{
    // A record is a script index, an argument count and that many arguments. "junk" and -1 are no
    // valid index and are dropped one value at a time; then 0, 2, "left", 7 is a call with two
    // arguments, and 0, 0 a call with none.
    g_Services.callbacks.queue = Queue({Val("junk"), Val(-1), Val(0), Val(2), Val("left"), Val(7), Val(0), Val(0)});
    ScriptCallbacks_Run();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"2 left 7", "0"}));
    EXPECT_EQ(DS_GetQueue(g_Services.callbacks.queue)->Size(), 0);
    ScriptCallbacks_Run();
    EXPECT_EQ(Calls().size(), 2u);
}
