// Sound, room, game, timing, alarm and timeline actions. The sound actions play through the audio engine
// while the options select it, else through the older sound layer; under "-noaudio" they do nothing.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include <cmath>

#include "runner/audio/AudioState.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/Timing.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/rooms/RoomCommands.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/saves/SavedGame.h"

using namespace actions;

namespace {

// Carries out game actions by calling the sound layers, the room commands and the calling
// instance's alarm and timeline members. The functions unpack their arguments with the
// ActionSupport helpers, and the question actions answer with a real 1 or 0 in result. Timeline
// and alarm actions keep no state of their own: they work on self and do nothing when it is null.
// The functions are local to this unit, so they are reached through the kGameActions table, which
// pairs them with their action names.
constexpr float kActionSoundPriority = 1;

// The older layer's record of a sound, or null after the message.
LegacySoundAsset* LegacyRecord(int32_t sound, const char* missing)
{
    LegacySoundAsset* s = Sound_Get(sound);
    // A null missing text makes the lookup silent, so F_IfSound can ask about an absent sound
    // without a report.
    if (!s && missing) Error_ReportRuntime(missing, false);
    return s;
}

VEXA_BUILTIN(F_Sound)
{
    int32_t sound = I(args, 0);
    bool loop = B(args, 1);
    if (g_Audio.disabled) return;
    if (g_Audio.engineFlag) {
        Audio_PlaySound(sound, kActionSoundPriority, loop);
    } else if (LegacySoundAsset* s = LegacyRecord(sound, "Trying to play non-existing sound.")) {
        // The same id goes to both calls, so the volume stored in the record is applied to the
        // sound just started.
        int32_t id = s->GetSoundId();
        Sound_PlayHardware(s->fileName, id, loop);
        Sound_SetHardwareVolume(id, s->volume, 1);
    }
}
VEXA_BUILTIN(F_EndSound)
{
    int32_t sound = I(args, 0);
    if (g_Audio.disabled) return;
    if (g_Audio.engineFlag) Audio_StopSound(sound);
    else if (LegacySoundAsset* s = LegacyRecord(sound, "Trying to stop non-existing sound."))
        Sound_StopHardwareSound(s->fileName, s->GetSoundId());
}
VEXA_BUILTIN(F_IfSound)
{
    // Set before the early returns, so disabled audio and a missing older-layer record both answer
    // 0.
    SetReal(result, 0);
    int32_t sound = I(args, 0);
    if (g_Audio.disabled) return;
    if (g_Audio.engineFlag) SetReal(result, Audio_IsPlaying(sound) ? 1 : 0);
    else if (LegacySoundAsset* s = LegacyRecord(sound, nullptr))
        SetReal(result, Sound_HardwarePlaying(s->fileName, s->GetSoundId()) ? 1 : 0);
}

VEXA_BUILTIN(F_AnotherRoom) { Command_GotoRoom(I(args, 0)); }
VEXA_BUILTIN(F_CurrentRoom) { Command_RestartRoom(); }
VEXA_BUILTIN(F_PreviousRoom) { Command_GotoPreviousRoom(); }
VEXA_BUILTIN(F_NextRoom) { Command_GotoNextRoom(); }
// This only compares indexes and changes no room. A game asks it before action_previous_room,
// which makes no such test itself.
VEXA_BUILTIN(F_IfPreviousRoom) { SetReal(result, Room_CurrentIndex() != Room_First() ? 1 : 0); }
VEXA_BUILTIN(F_IfNextRoom) { SetReal(result, Room_CurrentIndex() != Room_Last() ? 1 : 0); }
// Nothing ends inside the action: it leaves a request in pendingRoom. F_RestartGame writes the
// same field, so if both run before it is read, the later one wins.
VEXA_BUILTIN(F_EndGame) { g_Core.pendingRoom = ROOM_END_GAME; }
VEXA_BUILTIN(F_RestartGame) { g_Core.pendingRoom = ROOM_RESTART_GAME; }
VEXA_BUILTIN(F_SaveGame) { Game_Save(Arg_GetString(args, 0)); }
VEXA_BUILTIN(F_LoadGame) { Game_Load(Arg_GetString(args, 0)); }

// With redraw the room is shown first: drawn, presented, and a new frame begun.
VEXA_BUILTIN(F_Sleep)
{
    double milliseconds = D(args, 0);
    bool redraw = B(args, 1);
    if (redraw) {
        DrawRoom();
        End_Frame(true);
        Start_Frame();
    }
    // Scales milliseconds by 1000 and rounds to the nearest whole unit, so fractions of a
    // millisecond survive: 2.5 becomes 2500.
    Timing_Sleep(static_cast<int64_t>(std::llround(milliseconds * 1000)));
}

// Relative only onto a running alarm: one at -1 takes the value as it is.
VEXA_BUILTIN(F_SetAlarm)
{
    int32_t value = I(args, 0), alarm = I(args, 1);
    if (!self) return;
    int32_t current = self->GetAlarm(alarm);
    // An alarm at 0 still counts as running. With value 10, a relative call turns 5 into 15 and 0
    // into 10, while one at -1 becomes 10 and not 9.
    if (Relative() && current >= 0) value += current;
    self->SetAlarm(alarm, value);
}

// Always sets the timeline running and leaves its speed and loop setting as they were.
// F_TimelineSet is the variant that also chooses those start and loop states.
VEXA_BUILTIN(F_SetTimeline)
{
    int32_t timeline = I(args, 0);
    float position = F(args, 1);
    if (!self) return;
    self->timeline_index = timeline;
    self->timeline_position = position;
    self->timeline_running = true;
}
VEXA_BUILTIN(F_SetTimelinePosition)
{
    float v = F(args, 0);
    if (self) self->timeline_position = RelativeAmount(self->timeline_position, v);
}
VEXA_BUILTIN(F_SetTimelineSpeed)
{
    float v = F(args, 0);
    if (self) self->timeline_speed = RelativeAmount(self->timeline_speed, v);
}
// Start mode 0 runs the timeline at once; loop 1 repeats it.
VEXA_BUILTIN(F_TimelineSet)
{
    int32_t timeline = I(args, 0);
    float position = F(args, 1);
    int32_t startMode = I(args, 2), loop = I(args, 3);
    if (!self) return;
    self->timeline_index = timeline;
    self->timeline_position = position;
    // Any start mode other than 0 leaves the timeline set up but halted at position, until
    // F_TimelineStart runs it.
    self->timeline_running = startMode == 0;
    self->timeline_loop = loop == 1;
}
VEXA_BUILTIN(F_TimelineStart)
{
    if (self) self->timeline_running = true;
}
VEXA_BUILTIN(F_TimelinePause)
{
    if (self) self->timeline_running = false;
}
// Unlike F_TimelinePause, this also rewinds: a later F_TimelineStart begins at 0, where after a
// pause it goes on from the kept position. The timeline's index, speed and loop setting stay.
VEXA_BUILTIN(F_TimelineStop)
{
    if (!self) return;
    self->timeline_position = 0;
    self->timeline_running = false;
}

// The third column is the argument count and must cover the highest index the function reads:
// F_TimelineSet reads args 0 to 3, so its row says 4.
const BuiltinRegistration kGameActions[] = {
    {"action_sound", F_Sound, 2, 0},
    {"action_end_sound", F_EndSound, 1, 0},
    {"action_if_sound", F_IfSound, 1, 0},
    {"action_another_room", F_AnotherRoom, 1, 0},
    {"action_current_room", F_CurrentRoom, 0, 0},
    {"action_previous_room", F_PreviousRoom, 0, 0},
    {"action_next_room", F_NextRoom, 0, 0},
    {"action_if_previous_room", F_IfPreviousRoom, 0, 0},
    {"action_if_next_room", F_IfNextRoom, 0, 0},
    {"action_end_game", F_EndGame, 0, 0},
    {"action_restart_game", F_RestartGame, 0, 0},
    {"action_save_game", F_SaveGame, 1, 0},
    {"action_load_game", F_LoadGame, 1, 0},
    {"action_sleep", F_Sleep, 2, 0},
    {"action_set_alarm", F_SetAlarm, 2, 0},
    {"action_set_timeline", F_SetTimeline, 2, 0},
    {"action_set_timeline_position", F_SetTimelinePosition, 1, 0},
    {"action_set_timeline_speed", F_SetTimelineSpeed, 1, 0},
    {"action_timeline_set", F_TimelineSet, 4, 0},
    {"action_timeline_start", F_TimelineStart, 0, 0},
    {"action_timeline_pause", F_TimelinePause, 0, 0},
    {"action_timeline_stop", F_TimelineStop, 0, 0},
};

} // namespace

ActionTable ActionGame_Table() { return Action_MakeTable(kGameActions); }
