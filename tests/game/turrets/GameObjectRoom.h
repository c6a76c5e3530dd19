// A harness room among the game's own objects: the data file holds every object of the catalogue with
// its record and the events registered for it, the catalogue's sprites and sounds, and one room with a
// physics world and no gravity, 3000 pixels square, holding only the harness instance. The test makes
// the instances it needs from the harness's Create with instance_create. The harness runs without a
// graphics device, so there is no draw pass: a test runs an instance's draw event itself. Instances made
// after the harness instance take their events before it within a pass.
#pragma once
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "tools/gamedata/GameData.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

class GameObjectRoom : public GameHarness {
protected:
    static constexpr double kPixelsPerMetre = 10; // the room's 0.1 metres a pixel

    // A built-in variable of an instance by name (those the game's code does not name, as phy_mass).
    static double Builtin(const Value& instance, const char* name)
    {
        Value out;
        Variable_GetOfTarget(instance.Int(), Variable_FindBuiltin(name), ARRAY_INDEX_NONE, out.Raw());
        return out.Real();
    }
    // Inside the Create: the profile's turret values as a new profile has them, the guns on, the harness
    // instance standing in for the control panel with the fire control shown, and an achievement
    // monitor counting shots from 0.
    static void NewProfile()
    {
        Value profile = instance_create(0, 0, obj_Player_Info);
        of(profile)[recoil_force] = 0.3;
        of(profile)[player_gun_fire_rate] = 6;
        of(profile)[bomb_count_max] = 3;
        global.P_GUN_ON = 1;
        global.PAUSED = 0;
        global.MOUSE_CONTROLS = 0;
        global.control_panel = id;
        hud_Fire_ON = 1;
        Value monitor = instance_create(0, 0, obj_Achievement_Monitor);
        of(monitor)[bullets_fired] = 0;
    }
    // Inside a Step: runs one event function of the game on an instance, as the runner's pass would.
    static void RunEvent(void (*event)(CInstance*, CInstance*), const Value& instance)
    {
        CInstance* target = Instance_FindById(instance.Int());
        ASSERT_NE(target, nullptr);
        event(target, target);
    }
    // One projectile: its settings as first seen, and its velocity once the world has moved it.
    struct Launch {
        int frame = 0; // one less than the frame in which the harness first saw it
        double rotation = 0, startRot = 0, isPlayer = 0, bullet = 0, mass = 0, damping = 0;
        double vx = 0, vy = 0;
        bool moved = false;
    };
    using Launches = std::map<int32_t, Launch>; // by instance id, so in order of creation
    // Inside a Step: notes the new instances of `object` and the first velocity of those already seen.
    static void TrackLaunches(int32_t object, int frame, Launches& launches)
    {
        WITH(object) {
            int32_t key = Value(id).Int();
            auto found = launches.find(key);
            if (found == launches.end()) {
                launches[key] = {frame - 1, Value(phy_rotation).Real(), Value(start_rot).Real(), Value(IS_PLAYER_BULLET).Real(),
                                 Builtin(id, "phy_bullet"), Builtin(id, "phy_mass"), Builtin(id, "phy_linear_damping")};
                continue;
            }
            Launch& l = found->second;
            double vx = Builtin(id, "phy_linear_velocity_x"), vy = Builtin(id, "phy_linear_velocity_y");
            if (!l.moved && (vx != 0 || vy != 0)) l.vx = vx, l.vy = vy, l.moved = true;
        }
    }
    // The speed in pixels a second of a body of that mass and damping after one step of 1/30 second with
    // the force on it, as the world gives it: at most 2 metres a step.
    static double SpeedAfterPush(double force, double mass, double damping)
    {
        const double h = 1.0 / 30;
        return std::min(force / mass * h / (1 + h * damping), 2 / h) * kPixelsPerMetre;
    }
    // The angle in degrees (clockwise from up, as phy_rotation) of a pixel-space vector.
    static double HeadingOf(double vx, double vy) { return std::atan2(vx, -vy) * 180 / M_PI; }
    // The difference of two headings folded into -180 .. 180.
    static double HeadingDifference(double a, double b) { return std::remainder(a - b, 360.0); }
    int RunRoom(int steps)
    {
        harness::The().steps = steps;
        harness::The().frames = 0;
        std::string path = (dir / "game.win").string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(Data().data()), std::streamsize(Data().size()));
        return RunFile(path);
    }

private:
    static const std::vector<uint8_t>& Data()
    {
        static const std::vector<uint8_t> data = Cached();
        return data;
    }

    // Building takes seconds (the placeholder art) and every test runs in a process of its own: the file
    // is kept in the temporary folder under a name made from this program's build time, so that a
    // rebuilt program makes it anew; the files of earlier builds are removed then.
    static std::vector<uint8_t> Cached()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        auto stamp = fs::last_write_time("/proc/self/exe", error).time_since_epoch().count();
        const std::string prefix = "vexa-game-objects-";
        fs::path cached = fs::temp_directory_path() / (prefix + std::to_string(stamp) + ".win");
        std::ifstream in(cached, std::ios::binary);
        std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!error && !data.empty()) return data;
        data = Build();
        if (error) return data;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && entry.path() != cached) fs::remove(entry.path(), error);
        }
        fs::path written = cached;
        written += "." + std::to_string(getpid());
        std::ofstream(written, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        fs::rename(written, cached, error);
        return data;
    }

    static std::vector<uint8_t> Build()
    {
        assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
        gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
        std::vector<std::string> names;
        for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
        gamedata::CodeNames code(names);

        fixtures::DataFileWriter file;
        fixtures::GeneralDef general;
        general.width = gamedata::kWindowWidth;
        general.height = gamedata::kWindowHeight;
        general.roomOrder = {0};
        general.lastInstanceId = 100100;
        general.minimumBodySize = 672;
        fixtures::writeGeneralChunk(file, general);
        fixtures::writeOptionsChunk(file, fixtures::OptionsDef{});
        fixtures::writeLanguageChunk(file, fixtures::LanguageDef{});
        gamedata::GameData_WriteSounds(file, catalogue);
        gamedata::ArtChunks art = gamedata::GameData_PlaceArt(file);
        gamedata::GameData_WritePaths(file, catalogue);
        gamedata::GameData_WriteCode(file, catalogue, code);
        gamedata::GameData_PlaceFonts(file, art);
        gamedata::GameData_WriteTimelines(file, catalogue, code);

        // The harness object after the game's, its two events after the game's functions (Fill).
        std::vector<fixtures::ObjectDef> objects = gamedata::GameData_ObjectRecords(catalogue, code);
        int32_t base = static_cast<int32_t>(kit::FunctionTable().size());
        fixtures::ObjectDef harnessObject;
        harnessObject.name = "obj_Harness";
        harnessObject.events = {{0, 0, base}, {3, 0, base + 1}};
        objects.push_back(harnessObject);
        fixtures::writeObjectChunk(file, objects);

        fixtures::RoomDef room;
        room.name = "rm_Harness";
        room.width = room.height = 3000;
        room.physics = true;
        room.gravityX = room.gravityY = 0;
        fixtures::RoomInstanceDef placed;
        placed.object = static_cast<int32_t>(objects.size()) - 1;
        placed.id = 100001;
        room.instances = {placed};
        fixtures::writeRoomChunk(file, {room});

        gamedata::GameData_WriteArt(file, art, catalogue);
        gamedata::GameData_WriteAudio(file, catalogue);
        return file.build();
    }
};
