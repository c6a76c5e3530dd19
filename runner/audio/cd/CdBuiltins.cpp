// The cd_* built-ins and MCI_command; they run under "-noaudio" too.
#include "platform/mci/MciStrings.h"
#include "runner/audio/cd/CdAudio.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"

// Exposes the CD calls and the raw control-string interface to scripts. A row pairs a script name
// with a function and its argument count, and the lambda it holds fetches the arguments, makes one
// CD_ call and, when built with CD_REAL, stores the answer as a real. No state is kept here, and
// nothing is callable until InitCdFunctions has registered the table.
#define CD_BUILTIN(...) \
    []([[maybe_unused]] ScriptValue& r, CInstance*, CInstance*, int, [[maybe_unused]] ScriptValue* a) { __VA_ARGS__ }
// The cast lets one macro serve both kinds of answer: a count of 12 becomes 12.0, and a bool
// becomes 1.0 or 0.0.
#define CD_REAL(...) CD_BUILTIN(Value_SetReal(&r, double(__VA_ARGS__));)

namespace {

// The raw interface reaches only the in-memory interpreter; its error code is not passed on.
void Command(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* a)
{
    const char* command = Arg_GetString(a, 0);
    char answer[256] = {};
    // The size passed is one less than the buffer, so the last zero byte survives an answer that
    // fills all 255 characters.
    Mci_SendString(command ? command : "", answer, 255);
    Value_SetString(&r, answer);
}

const BuiltinRegistration kCdBuiltins[] = {
    {"cd_init", CD_BUILTIN(CD_Init();), 0, 0},
    {"cd_present", CD_REAL(CD_Present()), 0, 0},
    {"cd_number", CD_REAL(CD_TrackCount()), 0, 0},
    {"cd_playing", CD_REAL(CD_IsPlaying()), 0, 0},
    {"cd_paused", CD_REAL(CD_IsPaused()), 0, 0},
    {"cd_track", CD_REAL(CD_CurrentTrack()), 0, 0},
    {"cd_length", CD_REAL(CD_Length()), 0, 0},
    {"cd_track_length", CD_REAL(CD_TrackLength(Arg_GetInt32(a, 0))), 1, 0},
    {"cd_position", CD_REAL(CD_Position()), 0, 0},
    {"cd_track_position", CD_REAL(CD_TrackPosition()), 0, 0},
    {"cd_play", CD_BUILTIN(CD_Play(Arg_GetInt32(a, 0), Arg_GetInt32(a, 1));), 2, 0},
    {"cd_stop", CD_BUILTIN(CD_Stop();), 0, 0},
    {"cd_pause", CD_BUILTIN(CD_Pause();), 0, 0},
    {"cd_resume", CD_BUILTIN(CD_Resume();), 0, 0},
    {"cd_set_position", CD_BUILTIN(CD_SetPosition(Arg_GetInt32(a, 0));), 1, 0},
    {"cd_set_track_position", CD_BUILTIN(CD_SetTrackPosition(Arg_GetInt32(a, 0));), 1, 0},
    {"cd_open_door", CD_BUILTIN(CD_OpenDoor();), 0, 0},
    {"cd_close_door", CD_BUILTIN(CD_CloseDoor();), 0, 0},
    {"MCI_command", Command, 1, 0},
};

} // namespace

void InitCdFunctions() { Code_Function_AddTable(kCdBuiltins); }
