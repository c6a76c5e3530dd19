// The soak: in one process, the first mission flown again and again by played-in input (the campaign map,
// the hangar, rm_Mar_2_a, rm_Mar_2_b, the success screen, back to the map and the mission chosen again),
// with the process's memory and the game's open handles printed after each pass. Run by hand:
// `bench_mission_soak [passes]` (20 by default; one pass costs about 20 s).
#include <cstdio>
#include "runner/graphics/GraphicsState.h"
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/game/GameDrive.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ValueConversion.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

struct Soak {
    int passes = 20;
    int done = 0;
    gamedrive::Road road;
    bool succeeded = false;
    gamedrive::Flight flight;
    int limit = 0; // frames the whole soak may take
    std::vector<gamedrive::Handles> after;
    std::string rooms; // the rooms entered, in order
    std::string* console = nullptr; // the run's console lines, cut to their last part after each pass
};
Soak* g_soak = nullptr;

// Where the maps, queues, lists, sound and particle emitters still open were made: each create and free built-in is
// wrapped so that the handle it gives is noted with the running code's name, and forgotten when freed.
struct Made {
    std::string where;
    int pass = 0;
};
std::map<std::string, BuiltinFunction> g_originals;
std::map<std::pair<std::string, int32_t>, Made> g_open; // (kind, handle) -> where it was made
int g_pass = 0;

const char* const kTraced[][2] = {{"ds_map_create", "ds_map_destroy"},
                                  {"ds_queue_create", "ds_queue_destroy"},
                                  {"ds_list_create", "ds_list_destroy"},
                                  {"audio_emitter_create", "audio_emitter_free"},
                                  {"part_emitter_create", "part_emitter_destroy"}};

// A particle emitter's handle is its index within its system (the first argument of both calls).
int32_t TracedHandle(const char* kind, int argc, ScriptValue* args, ScriptValue& handle)
{
    int32_t index = int32_t(Value_ToReal(&handle));
    if (std::string(kind) == "part_emitter_create" && argc > 0) return int32_t(Value_ToReal(&args[0])) * 100000 + index;
    return index;
}

// Calls that free every emitter of a system at once (the system's first argument).
const char* const kSystemFrees[] = {"part_system_clear", "part_system_destroy", "part_emitter_destroy_all"};

void TraceCall(ScriptValue& result, CInstance* self, CInstance* other, int argc, ScriptValue* args)
{
    std::string name = Code_RunningBuiltinName();
    for (const char* free : kSystemFrees)
        if (name == free && argc > 0) {
            int32_t system = int32_t(Value_ToReal(&args[0]));
            std::erase_if(g_open, [&](const auto& open) {
                return open.first.first == "part_emitter_create" && open.first.second / 100000 == system;
            });
        }
    for (const auto& pair : kTraced) {
        if (name == pair[1] && argc > 0) g_open.erase({pair[0], TracedHandle(pair[0], argc, args, args[argc - 1])});
    }
    g_originals[name](result, self, other, argc, args);
    for (const auto& pair : kTraced)
        if (name == pair[0])
            g_open[{pair[0], TracedHandle(pair[0], argc, args, result)}] = {g_Core.execution.codeName ? g_Core.execution.codeName.Get() : "(none)", g_pass};
}

void TraceInstall()
{
    std::vector<const char*> names(std::begin(kSystemFrees), std::end(kSystemFrees));
    for (const auto& pair : kTraced) names.insert(names.end(), std::begin(pair), std::end(pair));
    for (const char* name : names) {
        int32_t number = -1;
        if (!Code_Function_Find(name, &number)) continue;
        BuiltinFunction function = nullptr;
        Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr);
        if (function == TraceCall) continue;
        g_originals[name] = function;
        Code_Function_Replace(name, TraceCall);
    }
}

// The handles made from the second pass on and still open, counted by kind and by the code that made them.
void TracePrint()
{
    std::map<std::string, int> counts;
    for (const auto& [key, made] : g_open)
        if (made.pass >= 2) ++counts[key.first + " from " + made.where];
    for (const auto& [what, count] : counts) printf("  still open: %d %s\n", count, what.c_str());
}

// In a mission room: the played-in flight, the practice targets shot down and the ship taken to the touch
// objective, as the road test does.
void SoakMission(Soak& s)
{
    using namespace kit;
    gamedrive::Flight_Frame(s.road, s.flight);
    if (s.road.inRoom == 10) WITH(obj_Target) { my_damage = 1000; }
    if (s.road.inRoom >= 10) PlayedShipToTouch();
}

void SoakFrame()
{
    using namespace kit;
    Soak& s = *g_soak;
    if (++s.limit > s.passes * 8000 + 6000) g_Process.run.run = false;
    if (s.limit == 1) TraceInstall();
    int32_t room = Room_CurrentIndex();
    if (room != s.road.room) s.rooms += std::string(room >= 0 && Room_GetName(room) ? Room_GetName(room) : "(none)") + " ";
    bool mission = room == ::assets::rm_Mar_2_a || room == ::assets::rm_Mar_2_b;
    if (!mission) gamedrive::Flight_Release(s.road, s.flight);
    // The road does the menus, the map and the hangar; the mission and the success screen are played here.
    gamedrive::Road_Frame(s.road, -1);
    g_Graphics.drawEventsEnabled = room == ::assets::rm_Cutscene;
    if (mission) SoakMission(s);
    else if (room == ::assets::rm_Success) {
        s.succeeded = true;
        if (s.road.inRoom % 10 == 0) PlayedClick(s.road.input, 640, 360);
    } else if (room == ::assets::rm_Camp_Ceres && s.succeeded && s.road.inRoom == 5) {
        s.succeeded = false;
        s.after.push_back(gamedrive::Handles_Now());
        printf("pass %2d (frame %d): %s\n", ++s.done, s.limit, gamedrive::Handles_Line(s.after.back()).c_str());
        fflush(stdout);
        g_pass = s.done + 1;
        // The console's lines are this program's own keeping, not the game's: only the last ones are kept.
        if (s.console && s.console->size() > 3000) s.console->erase(0, s.console->size() - 3000);
        if (s.done >= s.passes) g_Process.run.run = false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    Soak soak;
    if (argc > 1) soak.passes = std::max(1, atoi(argv[1]));
    g_soak = &soak;
    std::string console;
    soak.console = &console;
    int code = gamedrive::Run(VEXA_BINARY_DIR "/game/data.win", SoakFrame, console);
    g_soak = nullptr;
    if (soak.done < soak.passes) {
        fprintf(stderr, "the soak stopped after %d of %d passes (exit %d); rooms: %s\n%s\n", soak.done, soak.passes,
                code, soak.rooms.c_str(), console.substr(console.size() > 3000 ? console.size() - 3000 : 0).c_str());
        return 1;
    }
    // From the second pass on nothing the game holds may grow.
    bool grew = false;
    const gamedrive::Handles& second = soak.after[std::min<size_t>(1, soak.after.size() - 1)];
    const gamedrive::Handles& last = soak.after.back();
    auto check = [&](const char* what, int64_t from, int64_t to) {
        if (to > from) printf("grew from the second pass: %s %lld -> %lld\n", what, (long long)from, (long long)to), grew = true;
    };
    check("instances", second.instances, last.instances);
    check("maps", second.maps, last.maps);
    check("lists", second.lists, last.lists);
    check("stacks", second.stacks, last.stacks);
    check("queues", second.queues, last.queues);
    check("grids", second.grids, last.grids);
    check("priorities", second.priorities, last.priorities);
    check("surfaces", second.surfaces, last.surfaces);
    check("buffers", second.buffers, last.buffers);
    check("paths", second.paths, last.paths);
    check("voices", second.voices, last.voices);
    check("emitters", second.emitters, last.emitters);
    check("particle systems", second.particleSystems, last.particleSystems);
    check("particle types", second.particleTypes, last.particleTypes);
    check("particle emitters", second.particleEmitters, last.particleEmitters);
    printf("memory from the second pass to the last: %lld -> %lld KiB\n", (long long)second.residentKiB,
           (long long)last.residentKiB);
    TracePrint();
    printf(grew ? "handles grew\n" : "no handle grew from the second pass on\n");
    return grew ? 1 : 0;
}
