// The game-test harness on the game's own objects: the data file holds every object of the asset
// catalogue with its records, physics and compiled events, the catalogue's sprites (skeletons included)
// and sounds as the data builder makes them, and one harness room (a physics world on request) holding
// the harness instance first and then the instances the test places.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "tools/gamedata/GameData.h"

class CatalogueHarness : public GameHarness {
protected:
    // An instance of a catalogue object in the harness room, after the harness instance.
    void PlaceObject(int32_t object, int32_t x, int32_t y, float rotation = 0)
    {
        fixtures::RoomInstanceDef d;
        d.object = object;
        d.x = x;
        d.y = y;
        d.rotation = rotation;
        objects_.push_back(d);
    }
    // The run opens the window (SDL's offscreen driver under the tests) so that the draw pass runs, and
    // with it the skeletons' animation updates.
    void Drawing() { drawing_ = true; }
    // A physics world in the harness room: no gravity unless asked, 0.1 metres per pixel.
    void PhysicsWorld(float gravityY = 0) { physics_ = true, gravity_ = gravityY; }

    int RunCatalogue(int steps = 1)
    {
        harness::The().steps = steps;
        harness::The().frames = 0;
        static const gamedata::Catalogue& catalogue = Loaded();
        std::vector<std::string> names;
        for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
        gamedata::CodeNames code(names);

        std::vector<fixtures::ObjectDef> objects = gamedata::GameData_ObjectRecords(catalogue, code);
        int32_t base = static_cast<int32_t>(kit::FunctionTable().size());
        fixtures::ObjectDef harnessObject;
        harnessObject.name = "obj_Harness";
        harnessObject.events = {{0, 0, base}, {3, 0, base + 1}};
        int32_t harnessIndex = static_cast<int32_t>(objects.size());
        objects.push_back(harnessObject);

        fixtures::RoomDef room;
        room.name = "rm_Harness";
        room.width = 1280;
        room.height = 720;
        room.physics = physics_;
        room.gravityX = 0;
        room.gravityY = gravity_;
        fixtures::RoomInstanceDef placed;
        placed.object = harnessIndex;
        placed.id = 100001;
        room.instances = {placed};
        for (fixtures::RoomInstanceDef d : objects_) {
            d.id = placed.id + static_cast<int32_t>(room.instances.size());
            room.instances.push_back(d);
        }

        fixtures::GeneralDef general;
        general.roomOrder = {0};
        general.lastInstanceId = 100100;
        general.minimumBodySize = 672;
        fixtures::DataFileWriter file;
        fixtures::writeGeneralChunk(file, general);
        fixtures::writeOptionsChunk(file, fixtures::OptionsDef{});
        fixtures::writeLanguageChunk(file, fixtures::LanguageDef{});
        gamedata::GameData_WriteSounds(file, catalogue);
        gamedata::ArtChunks art = gamedata::GameData_PlaceArt(file);
        gamedata::GameData_WritePaths(file, catalogue);
        gamedata::GameData_WriteCode(file, catalogue, code);
        gamedata::GameData_PlaceFonts(file, art);
        gamedata::GameData_WriteTimelines(file, catalogue, code);
        fixtures::writeObjectChunk(file, objects);
        fixtures::writeRoomChunk(file, {room});
        gamedata::GameData_WriteArt(file, art, catalogue);
        gamedata::GameData_WriteAudio(file, catalogue);
        std::string path = (dir / "game.win").string();
        EXPECT_TRUE(file.writeTo(path));
        if (!drawing_) return RunFile(path);
        g_MainLoopTestSeam.gameStart = [] { g_ErrorDisplay.headless = true; };
        g_Runner = RunnerProcessState{};
        g_Options = RunnerOptions{};
        g_Runner.arguments = {"vexa", "-game", path};
        try {
            return Runner_RunPasses();
        } catch (const harness::ProcessEnded& ended) {
            return ended.code;
        }
    }

private:
    static const gamedata::Catalogue& Loaded()
    {
        static assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
        static gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
        return catalogue;
    }
    std::vector<fixtures::RoomInstanceDef> objects_;
    bool physics_ = false, drawing_ = false;
    float gravity_ = 0;
};
