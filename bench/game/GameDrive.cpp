// Running the game in this process with the tests' seams, the played-in road to a mission, and the
// counts of what the game holds open.
#include "bench/game/GameDrive.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/CompiledGame.h"
#include "runner/audio/AudioState.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Timing.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSState.h"
#include "runner/effects/EffectsState.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/instance/Script.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/GameFileState.h"
#include "tests/game/harness/GameHarness.h"
#include "tests/game/harness/TestVariables.h"

namespace gamedrive {

namespace {

std::function<void()> g_frame;

// The run's clock: a reading moves it 50 us. A frame's wait was its margin spun through the window's pump a
// reading at a time, some 200 pumps (a third of a bench step); with no margin the block gets the whole
// milliseconds of the wait and moves the clock past the wait's end, which the wait's first reading sees.
int64_t g_clock = 0;
int64_t ReadClock() { return g_clock += 50; }
void BlockClock(int64_t millis) { g_clock += (millis + 1) * 1000; }

template <class T> int32_t Stored(const DSHandleTable<T>& table)
{
    int32_t n = 0;
    for (int32_t i = 0; i < table.count; ++i) n += table.slots[i] != nullptr;
    return n;
}

} // namespace

int Run(const std::string& dataFile, const std::function<void()>& frame, std::string& console)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vexa-gamedrive-" + std::to_string(getpid()));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    harness::OpenRun(dir, console);
    g_clock = 1000000;
    Timing_SetClockTestSeam(ReadClock);
    Timing_SetBlockTestSeam(BlockClock);
    g_frame = frame;
    g_MainLoopTestSeam = MainLoopTestSeam{};
    g_MainLoopTestSeam.gameStart = [] { g_Process.headless = true; }; // errors to the console, no dialog
    g_MainLoopTestSeam.frameEnd = [] { g_frame(); };
    g_Process.run = ProcessRunState{};
    g_GameFile.paths = GameFilePaths{};
    g_Process.options = RunnerOptions{};
    g_Process.options.sleepMargin = 0;  // the whole wait to the clock's block, as "-sleepmargin 0" would do
    g_Process.options.sleepMarginGiven = true;
    g_Process.run.arguments = {"vexa", "-game", dataFile};
    int code = 0;
    try {
        code = Runner_RunPasses(Game_FillLink);
    } catch (const harness::ProcessEnded& ended) {
        // A run that ended the process skipped the shut-down: its scripts and tables go here.
        code = ended.code;
        Room_FreeCarried();
        Script_Free();
        Runner_ResetPassTables();
    }
    g_MainLoopTestSeam = MainLoopTestSeam{};
    harness::CloseRun(dir);
    return code;
}

void Road_Frame(Road& r, int32_t mission)
{
    using namespace kit;
    ++r.frame;
    PlayedRelease(r.input);
    int32_t room = Room_CurrentIndex();
    if (room != r.room) {
        r.room = room;
        r.inRoom = 0;
    }
    ++r.inRoom;
    if (room == ::assets::FrontEnd) {
        PlayedNewCampaign(r.input, r.inRoom);
    } else if (room == ::assets::rm_Cutscene) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    } else if (room == ::assets::rm_Camp_Ceres) {
        if (r.inRoom < 10 || r.inRoom % 6 != 0) return;
        if (PlayedMissionPopUp(r.input)) return;
        // A region already won opens its exploit or repair pop-up instead: its replay button (the middle of
        // the button, about 256 x 64, from its top left corner).
        for (int32_t owned : {obj_Campaign_Message_Exploit, obj_Campaign_Message_Repair})
            if (instance_exists(owned)) {
                Value popUp = instance_find(owned, 0);
                PlayedClick(r.input, Value(of(popUp)[retry_x1]).Int() + 127, Value(of(popUp)[retry_y1]).Int() + 32);
                return;
            }
        PlayedFirstRegion(r.input);
    } else if (room == ::assets::rm_Main_Screen) {
        if (r.inRoom < 10 || r.inRoom % 10 != 0) return;
        if (mission >= 0) of(obj_Objective_Controller)[selected_mission] = mission;
        PlayedClick(r.input, 1136, 672); // the launch button
        r.launched = true;
    }
}

namespace {

void Hold(bool& held, bool down, int vk)
{
    if (down && !held) IO_OnKeyDown(vk, false);
    if (!down && held) IO_OnKeyUp(vk);
    held = down;
}

} // namespace

void Flight_Frame(Road& r, Flight& f)
{
    using namespace kit;
    Hold(f.thrustHeld, r.inRoom % 60 < 20, vk_up);
    if (r.inRoom % 10 == 5) PlayedKey(r.input, vk_space);
    if (instance_exists(obj_Player)) {
        Value ship = instance_find(obj_Player, 0);
        auto [dx, dy] = PlayedPixel(Value(of(ship)[x]).Int() + 200, Value(of(ship)[y]).Int());
        IO_OnMouseMove(dx, dy);
        if (!f.fireHeld) IO_OnMouseDown(1, dx, dy), f.fireHeld = true;
    }
}

void Flight_Release(Road& r, Flight& f)
{
    using namespace kit;
    Hold(f.thrustHeld, false, vk_up);
    if (f.fireHeld) IO_OnMouseUp(1, r.input.heldX, r.input.heldY), f.fireHeld = false;
}

Handles Handles_Now()
{
    using namespace kit;
    Handles h;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) h.residentKiB = std::atoll(line.c_str() + 6);
    h.instances = Value(instance_number(all)).Int();
    h.maps = Stored(g_DS.handles.maps);
    h.lists = Stored(g_DS.handles.lists);
    h.stacks = Stored(g_DS.handles.stacks);
    h.queues = Stored(g_DS.handles.queues);
    h.grids = Stored(g_DS.handles.grids);
    h.priorities = Stored(g_DS.handles.priorities);
    // Surfaces, buffers and paths by the game's own questions, over the first indices handed out.
    for (int32_t i = 0; i < 4096; ++i) {
        h.surfaces += Value(surface_exists(i)).Real() > 0.5;
        h.buffers += Value(buffer_exists(i)).Real() > 0.5;
        h.paths += Value(path_exists(i)).Real() > 0.5;
    }
    for (const std::unique_ptr<AudioVoice>& voice : g_Audio.voices) h.voices += voice && voice->active;
    for (const std::unique_ptr<AudioEmitter>& emitter : g_Audio.emitters) h.emitters += emitter && emitter->active;
    for (const std::unique_ptr<ParticleSystem>& system : g_Effects.systems) {
        if (!system) continue;
        ++h.particleSystems;
        for (const ParticleEmitter& emitter : system->emitters) h.particleEmitters += emitter.inUse;
    }
    for (const std::unique_ptr<ParticleType>& type : g_Effects.types) h.particleTypes += type != nullptr;
    return h;
}

std::string Handles_Line(const Handles& h)
{
    char line[400];
    snprintf(line, sizeof line,
             "rss %lld KiB, instances %d, maps %d, lists %d, stacks %d, queues %d, grids %d, priorities %d, "
             "surfaces %d, buffers %d, paths %d, voices %d, emitters %d, particle systems %d, particle types %d, "
             "particle emitters %d",
             static_cast<long long>(h.residentKiB), h.instances, h.maps, h.lists, h.stacks, h.queues, h.grids,
             h.priorities, h.surfaces, h.buffers, h.paths, h.voices, h.emitters, h.particleSystems, h.particleTypes,
             h.particleEmitters);
    return line;
}

} // namespace gamedrive
