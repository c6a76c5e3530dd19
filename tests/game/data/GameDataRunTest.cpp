// The built game file run head-less on the game's code: it loads with no console error, every catalogue
// name is found at its index, every object's events are the functions registered for it, and every room
// can be entered in turn with its placed instances created, its room and instance creation code run, and
// each of its objective zones under its marker.
#include "tests/game/harness/GameHarness.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "runner/audio/AudioGroup.h"
#include "runner/instance/RoomInstances.h"
#include "tests/game/data/LoadedEvents.h"
#include "tests/game/harness/TestVariables.h"
#include "tools/gamedata/Placements.h"
#include "tools/gamedata/ZoneMarkers.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

constexpr int kFramesPerRoom = 3;
constexpr int kFrameLimit = 2000;

struct Visit {
    gamedata::Catalogue catalogue;
    std::vector<std::vector<datafile::RoomInstanceDef>> placed;
    std::vector<std::vector<gamedata::MarkerBox>> markers;
    std::vector<int32_t> visited;
    std::set<std::string> roomCode;       // the rooms whose creation code the game compiles
    std::set<int32_t> roomsRan, placedRan; // rooms and placed instances whose creation code ran
    std::vector<std::string> problems;
    int frames = 0, total = 0;
    bool checkedTables = false;
};
Visit* g_visit = nullptr;

// Creation code runs through a recorder that notes the room or the instance and runs the game's function.
using EventFunction = void (*)(CInstance* self, CInstance* other);
std::vector<EventFunction> g_creationCode; // by code index

void RecordRoomCode(CInstance* self, CInstance* other)
{
    int32_t room = Room_CurrentIndex();
    g_visit->roomsRan.insert(room);
    std::string name = std::string("rux_Room_") + Room_GetName(room) + "_Create";
    for (const CompiledFunctionRecord& record : harness::The().table)
        if (name == record.name) g_creationCode[size_t(&record - harness::The().table.data())](self, other);
}

void RecordInstanceCode(CInstance* self, CInstance* other)
{
    g_visit->placedRan.insert(self->id);
    int32_t code = CreationCodeIndex(self);
    if (code >= 0 && g_creationCode[size_t(code)]) g_creationCode[size_t(code)](self, other);
}

void RecordingFill(CompiledGameLink* link)
{
    harness::Fill(link);
    std::vector<CompiledFunctionRecord>& table = harness::The().table;
    g_creationCode.assign(table.size(), nullptr);
    for (size_t i = 0; i < table.size(); ++i) {
        std::string_view name = table[i].name;
        bool instanceCode = name.substr(0, 11) == "rux_RoomCC_";
        bool roomCode = !instanceCode && name.substr(0, 9) == "rux_Room_";
        if (!instanceCode && !roomCode) continue;
        g_creationCode[i] = reinterpret_cast<EventFunction>(table[i].function);
        table[i].function = instanceCode ? reinterpret_cast<CompiledFunction>(&RecordInstanceCode)
                                         : reinterpret_cast<CompiledFunction>(&RecordRoomCode);
    }
}

std::vector<std::string> CompiledNames()
{
    std::vector<std::string> names;
    for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
    return names;
}

// asset_get_index of each name that only one kind has.
void CheckAssetIndices(Visit& v)
{
    int32_t number = -1;
    BuiltinFunction function = nullptr;
    if (!Code_Function_Find("asset_get_index", &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr)) {
        v.problems.push_back("no asset_get_index");
        return;
    }
    const gamedata::KindRows* kinds[] = {&v.catalogue.objects, &v.catalogue.sprites, &v.catalogue.backgrounds,
                                         &v.catalogue.paths,   &v.catalogue.timelines, &v.catalogue.scripts,
                                         &v.catalogue.rooms,   &v.catalogue.sounds,    &v.catalogue.fonts};
    std::map<std::string, int> owners;
    for (const gamedata::KindRows* kind : kinds)
        for (const auto& [name, index] : kind->indexOf) ++owners[name];
    for (const gamedata::KindRows* kind : kinds)
        for (const auto& [name, index] : kind->indexOf) {
            if (owners[name] != 1) continue;
            kit::Value arg(name.c_str());
            ScriptValue result = Value_MakeUndefined();
            function(result, nullptr, nullptr, 1, arg.Raw());
            if (result.real != index) v.problems.push_back(name + " at " + std::to_string(result.real));
        }
}

// The two audio groups, and the "player" group's file beside the data file as the group loader takes it.
void CheckAudioGroups(Visit& v)
{
    auto name = [](int32_t group) { return std::string(AudioGroup_GetName(group) ? AudioGroup_GetName(group) : "(none)"); };
    if (!AudioGroup_HasGroups() || name(0) != "audiogroup_default" || name(1) != "player" || name(2) != "<undefined>")
        v.problems.push_back("the audio groups are not the default group and \"player\"");
    std::ifstream in(VEXA_BINARY_DIR "/game/audiogroup1.dat", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!AudioGroup_AttachFile(1, file.data(), file.size())) v.problems.push_back("audiogroup1.dat is not a group file");
}

void CheckEvents(Visit& v)
{
    gamedata::CodeNames code(CompiledNames());
    std::set<LoadedEvent> expected;
    for (const gamedata::ObjectEventName& e : gamedata::CodeNames_ObjectEvents(code, v.catalogue.objects))
        expected.insert({e.object, e.type, e.subtype, code.Names()[size_t(e.codeIndex)]});
    std::set<LoadedEvent> loaded = LoadedObjectEvents();
    if (expected != loaded) v.problems.push_back("the objects' events are not the registered functions");
}

// Each objective zone of the room lies under its marker: a marker's box holds the box the running game gives
// the zone, about the same middle.
void CheckMarkers(Visit& v, int32_t room)
{
    for (const datafile::RoomInstanceDef& d : v.placed[size_t(room)]) {
        const assettools::AssetRow* object = v.catalogue.objects.byIndex[size_t(d.object)];
        CInstance* zone = Instance_FindById(d.id);
        if (!object || !zone || !gamedata::ZoneMarkers_Marks(Room_GetName(room), d.id, v.catalogue.objects.Cell(*object, "name")))
            continue;
        zone->EnsureBoundingBox();
        double left = zone->bboxLeft, top = zone->bboxTop, right = zone->bboxRight + 1, bottom = zone->bboxBottom + 1;
        bool marked = false;
        for (const gamedata::MarkerBox& m : v.markers[size_t(room)])
            marked = marked || (m.left <= left + 1 && m.top <= top + 1 && m.right >= right - 1 && m.bottom >= bottom - 1 &&
                                std::fabs((m.left + m.right) - (left + right)) <= 2 && std::fabs((m.top + m.bottom) - (top + bottom)) <= 2);
        if (!marked)
            v.problems.push_back(std::string(Room_GetName(room)) + ": zone " + std::to_string(d.id) + " has no marker over its box (" +
                                 std::to_string(int(left)) + ", " + std::to_string(int(top)) + ")-(" + std::to_string(int(right)) + ", " +
                                 std::to_string(int(bottom)) + ")");
    }
}

void CheckRoom(Visit& v, int32_t room)
{
    std::string name = Room_GetName(room);
    std::set<int32_t> destroyed;
    for (const harness::SpiedCall& call : harness::The().calls)
        if (call.name == "instance_destroy" && call.args.empty()) destroyed.insert(call.self);
    for (const datafile::RoomInstanceDef& d : v.placed[size_t(room)]) {
        CInstance* instance = Instance_FindById(d.id);
        if (!instance && destroyed.count(d.id)) continue; // the game's own code ended it (a pruned tweaker...)
        if (!instance || instance->object_index != d.object)
            v.problems.push_back(name + ": instance " + std::to_string(d.id) + " missing");
        else if (d.code >= 0 && CreationCodeIndex(instance) != d.code)
            v.problems.push_back(name + ": instance " + std::to_string(d.id) + " has not its creation code");
        if (d.code >= 0 && !v.placedRan.count(d.id))
            v.problems.push_back(name + ": the creation code of instance " + std::to_string(d.id) + " did not run");
    }
    if (v.roomCode.count(name) && !v.roomsRan.count(room)) v.problems.push_back(name + ": its creation code did not run");
    CheckMarkers(v, room);
}

// What the mission controller and the objective controller will make in their Create events (those
// are not written yet) and the placed cargo relies on: the control panel's table of found crates, the
// objective lists and the radar's list.
void StandIns()
{
    using namespace kit;
    // The ship's position, which the ship a mission room's creation code makes (not written yet) stores
    // before any enemy reads it, and the fine path grid the same code has the objective controller build.
    if (!is_real(global.player_pos_x)) global.player_pos_x = 0, global.player_pos_y = 0;
    if (!is_real(global.g_player_id)) global.g_player_id = noone; // the ship's id, which its Create stores
    if (!is_real(global.path_grid)) global.path_grid = mp_grid_create(0, 0, 64, 64, 32, 32);
    if (instance_exists(::assets::obj_ControlPanel) && !is_array(of(::assets::obj_ControlPanel)[resource_found]))
        for (int i = 0; i <= 1000; ++i) of(::assets::obj_ControlPanel)[resource_found][i] = 0;
    if (instance_exists(::assets::obj_Objective_Controller) &&
        !is_real(of(::assets::obj_Objective_Controller)[objective_monitor_list])) {
        of(::assets::obj_Objective_Controller)[objective_monitor_list] = ds_list_create();
        of(::assets::obj_Objective_Controller)[objective_arrow_list] = ds_list_create();
        of(::assets::obj_Objective_Controller)[objective_collect] = ds_list_create();
        global.blue_list = ds_list_create();
    }
}

void VisitFrame()
{
    Visit& v = *g_visit;
    if (++v.total >= kFrameLimit) g_Process.run.run = false;
    if (!v.checkedTables) {
        v.checkedTables = true;
        harness::InstallSpies(); // from the first room's second frame: no harness instance does it here
        // The language the splash rooms' settings reading would give (their room code is not written
        // yet); the profile in room FrontEnd reads its ship table under it.
        kit::vars::global.LANG = "EN";
        kit::vars::global.USE_GAMEPAD = -1;
        kit::vars::global.IS_XBOX = 0;
        kit::vars::global.window_width = 1280; // the screen size the start-up room's code sets
        kit::vars::global.window_height = 720;
        // The particle systems that FrontEnd's creation code makes (not written yet either); the
        // mission controller's room end clears them.
        CInstance standIn(0.0f, 0.0f, 0, 0, false); // as room creation code runs
        ScriptValue result = Value_MakeUndefined();
        Script_Perform(Script_Find("setup_Particle_Systems"), &standIn, &standIn, 0, &result, nullptr);
        Value_Release(&result);
        CheckAssetIndices(v);
        CheckEvents(v);
        CheckAudioGroups(v);
    }
    StandIns();
    // A mission room's code arms the win check; a room without objectives would be won within its first
    // frames (or a later room at once) and take the walk to the success screen.
    {
        using namespace kit;
        if (instance_exists(::assets::obj_Objective_Controller)) of(::assets::obj_Objective_Controller)[victory_Check] = 0;
    }
    if (g_Core.pendingRoom != ROOM_NONE || ++v.frames < kFramesPerRoom) return;
    v.frames = 0;
    int32_t room = Room_CurrentIndex();
    v.visited.push_back(room);
    CheckRoom(v, room);
    int32_t next = room == Room_Last() ? ROOM_NONE : Room_Next(room);
    if (next == ROOM_NONE) g_Process.run.run = false;
    else g_Core.pendingRoom = next;
}

} // namespace

class GameDataRun : public GameHarness {};

TEST_F(GameDataRun, LoadsCleanlyAndEveryRoomHoldsItsPlacedInstances)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Visit visit;
    visit.catalogue = gamedata::Catalogue_Of(loaded);
    visit.placed = gamedata::Placements_Of(visit.catalogue, gamedata::CodeNames(CompiledNames()));
    visit.markers = gamedata::ZoneMarkers_Boxes(visit.catalogue);
    for (const std::string& name : CompiledNames())
        if (name.rfind("rux_Room_", 0) == 0 && name.size() > 16 && name.substr(name.size() - 7) == "_Create")
            visit.roomCode.insert(name.substr(9, name.size() - 16));
    g_visit = &visit;
    compiledGame = RecordingFill;
    g_MainLoopTestSeam.frameEnd = VisitFrame;

    SpyOn("instance_destroy");
    EXPECT_EQ(RunFile(VEXA_BINARY_DIR "/game/data.win"), 0);
    g_visit = nullptr;

    std::vector<int32_t> every;
    for (size_t i = 0; i < visit.catalogue.rooms.byIndex.size(); ++i)
        if (visit.catalogue.rooms.byIndex[i]) every.push_back(int32_t(i));
    EXPECT_EQ(visit.visited, every);
    for (const std::string& problem : visit.problems) ADD_FAILURE() << problem;
    // The briefing screen makes its display pictures from sprites, and a head-less run makes no textures:
    // the runner's message for a sprite without one is the only error line allowed.
    std::string rest = console;
    const std::string picture = "is not valid for use as an attachment\n";
    for (size_t at; (at = rest.find(picture)) != std::string::npos;) {
        size_t start = rest.rfind("ERROR: Sprite '", at);
        rest.erase(start, at + picture.size() - start);
    }
    for (const char* error : {"failed to load", "unknown Chunk", "ERROR", "Error:", "Error attempting", "Unable to load", "WARNING",
                              "not a chunk container", "ends inside"})
        EXPECT_EQ(rest.find(error), std::string::npos) << error << "\n" << rest.substr(0, 4000);
}
