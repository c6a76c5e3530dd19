// The game speed: the game clock's fixed rate, set and read in frames per second (type 0) or in
// microseconds per frame (type 1).
#include "runner/shell/builtins/MiscBuiltins.h"
#include "runner/core/CoreState.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/FrameClock.h"
#include "runner/shell/ShellState.h"

namespace {

// Both built-ins work on the one clock in g_Core.game, which keeps a rate in frames per second.
// Microseconds per frame are converted on the way in and on the way out, so the two types are
// views of the same setting.
constexpr int32_t kSpeedFramesPerSecond = 0;
constexpr int32_t kSpeedMicrosPerFrame = 1;
constexpr double kMicrosPerSecond = 1000000.0;

void F_GameSetSpeed(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    double value = Arg_GetReal(args, 0);
    int32_t type = Arg_GetInt32(args, 1);
    if (value < 0) {
        Error_Show("game_set_speed() - game time can't run backwards", false);
        return;
    }
    // Zero is handled before the division below. A positive value of type 1 is inverted, so 20000
    // microseconds become 50 frames per second; with any other unknown type the clock keeps its
    // rate.
    if (value == 0) g_Core.game.clock.SetFPS(0); // real time, whatever the type
    else if (type == kSpeedFramesPerSecond) g_Core.game.clock.SetFPS(value);
    else if (type == kSpeedMicrosPerFrame) g_Core.game.clock.SetFPS(kMicrosPerSecond / value);
}

void F_GameGetSpeed(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t type = Arg_GetInt32(args, 0);
    double speed = 0;
    // Without a fixed rate the answer stays 0 for both types, which also keeps the division away
    // from a zero rate.
    if (g_Core.game.clock.rate > 0) {
        double fps = g_Core.game.clock.GetFPS();
        speed = type == kSpeedFramesPerSecond ? fps : kMicrosPerSecond / fps;
    }
    Value_SetReal(&result, speed);
}

const BuiltinRegistration kSpeedBuiltins[] = {
    {"game_set_speed", F_GameSetSpeed, 2, 0},
    {"game_get_speed", F_GameGetSpeed, 2, 0},
};

} // namespace

void Misc_RegisterSpeedBuiltins() { Code_Function_AddTable(kSpeedBuiltins); }
