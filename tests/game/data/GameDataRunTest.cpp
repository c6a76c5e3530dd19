// The built game file run head-less on the game's code: it loads with no console error, every catalogue
// name is found at its index, every object's events are the functions registered for it, and every room
// can be entered in turn with its placed instances created.
#include "tests/game/harness/GameHarness.h"


#include "runner/instance/RoomInstances.h"
#include "tests/game/data/LoadedEvents.h"
#include "tools/gamedata/Placements.h"

namespace {

constexpr int kFramesPerRoom = 3;
constexpr int kFrameLimit = 2000;

struct Visit {
    gamedata::Catalogue catalogue;
    std::vector<std::vector<fixtures::RoomInstanceDef>> placed;
    std::vector<int32_t> visited;
    std::vector<std::string> problems;
    int frames = 0, total = 0;
    bool checkedTables = false;
};
Visit* g_visit = nullptr;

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

void CheckEvents(Visit& v)
{
    gamedata::CodeNames code(CompiledNames());
    std::set<LoadedEvent> expected;
    for (const gamedata::ObjectEventName& e : gamedata::CodeNames_ObjectEvents(code, v.catalogue.objects))
        expected.insert({e.object, e.type, e.subtype, code.Names()[size_t(e.codeIndex)]});
    std::set<LoadedEvent> loaded = LoadedObjectEvents();
    if (expected != loaded) v.problems.push_back("the objects' events are not the registered functions");
}

void CheckRoom(Visit& v, int32_t room)
{
    for (const fixtures::RoomInstanceDef& d : v.placed[size_t(room)]) {
        CInstance* instance = Instance_FindById(d.id);
        if (!instance || instance->object_index != d.object)
            v.problems.push_back(std::string(Room_GetName(room)) + ": instance " + std::to_string(d.id) + " missing");
    }
}

void VisitFrame()
{
    Visit& v = *g_visit;
    if (++v.total >= kFrameLimit) g_Runner.run = false;
    if (!v.checkedTables) {
        v.checkedTables = true;
        // The language the splash rooms' settings reading would give (their room code is not written
        // yet); the profile in room FrontEnd reads its ship table under it.
        kit::vars::global.LANG = "EN";
        CheckAssetIndices(v);
        CheckEvents(v);
    }
    if (PendingRoom != ROOM_NONE || ++v.frames < kFramesPerRoom) return;
    v.frames = 0;
    int32_t room = Room_CurrentIndex();
    v.visited.push_back(room);
    CheckRoom(v, room);
    if (room == Room_Last()) g_Runner.run = false;
    else PendingRoom = Room_Next(room);
}

} // namespace

class GameDataRun : public GameHarness {};

TEST_F(GameDataRun, LoadsCleanlyAndEveryRoomHoldsItsPlacedInstances)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Visit visit;
    visit.catalogue = gamedata::Catalogue_Of(loaded);
    visit.placed = gamedata::Placements_Of(visit.catalogue, gamedata::CodeNames(CompiledNames()));
    g_visit = &visit;
    g_MainLoopTestSeam.frameEnd = VisitFrame;

    EXPECT_EQ(RunFile(VEXA_BINARY_DIR "/game/data.win"), 0);
    g_visit = nullptr;

    std::vector<int32_t> every;
    for (size_t i = 0; i < visit.catalogue.rooms.byIndex.size(); ++i)
        if (visit.catalogue.rooms.byIndex[i]) every.push_back(int32_t(i));
    EXPECT_EQ(visit.visited, every);
    for (const std::string& problem : visit.problems) ADD_FAILURE() << problem;
    for (const char* error : {"failed to load", "unknown Chunk", "ERROR", "Error:", "Error attempting", "Unable to load", "WARNING",
                              "not a chunk container", "ends inside"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
