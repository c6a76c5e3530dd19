// Every object that makes itself a sound emitter frees it when its room ends: a room change removes the
// room's instances without their Destroy, and an emitter left behind keeps its loops sounding in the next
// room and its handle for the rest of the run.
#include "tests/game/enemies/EnemyRoom.h"
#include "tools/gamedata/CatalogueRows.h"

#include <set>

using namespace kit;

namespace {

// The objects whose own Create makes an emitter (directly, through setup_audio or through a shared helper
// of theirs); their children in the catalogue are checked with them. The player's ship is left to its own
// test (PlayerShipRoomEndTest), which makes it as the hangar does.
const char* const kEmitterOwners[] = {
    "obj_Ai_Bullet_Parent", "obj_Ai_Harpoon", "obj_Ai_Mover", "obj_Ai_Mover_Mk2", "obj_Asteroid_Laser",
    "obj_Asteroid_Laser_Large", "obj_Attack_Arm", "obj_Booster", "obj_Booster_Super", "obj_Bullet_Impact",
    "obj_Bullet_Impact_Ai", "obj_Bullet_Parent", "obj_BuzzSaw", "obj_Cap_Beam", "obj_Cap_Bullet", "obj_Cap_Turret",
    "obj_Explo_Med_1", "obj_Explosion_Small", "obj_Gate", "obj_Gate_Small", "obj_Ground_Turret_Large",
    "obj_Hack_Base", "obj_Hammer_Fist", "obj_Heavy_Water", "obj_Hostage_New", "obj_Ice_Lump", "obj_Ice_Lump_Small",
    "obj_Laser_Trip", "obj_Lightning_Bullet", "obj_Machine_Drill", "obj_Mine_Grinder", "obj_Mine_Spawner",
    "obj_Miner_Centurion", "obj_Miner_Pod", "obj_New_Ai_Spawner", "obj_Objective_Reactor",
    "obj_Objective_Uranium_Dispenser", "obj_Piston_Door", "obj_Plasma_Explosion", "obj_Player_Missile_Pod",
    "obj_Player_Turret_Beam_Laser", "obj_Player_Turret_Gun_Cannon", "obj_Player_Turret_Gun_Single",
    "obj_Player_Turret_Lightning", "obj_Player_Turret_Plasma_Arc", "obj_Pulse_Guard",
    "obj_Retractable_Door_Left", "obj_Robot_Arm", "obj_Secret", "obj_Shield_Barrier", "obj_Shotgun",
    "obj_Snd_Ambient", "obj_Wheel", "obj_Wheel_Large",
};

// Each owner and its descendants, by catalogue index with the name.
std::vector<std::pair<int32_t, std::string>> OwnersAndChildren()
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    const gamedata::KindRows& objects = catalogue.objects;
    std::set<std::string, std::less<>> owners(std::begin(kEmitterOwners), std::end(kEmitterOwners));
    auto descends = [&](const assettools::AssetRow* row) {
        for (int depth = 0; row && depth < 32; ++depth) {
            std::string_view name = objects.Cell(*row, "name");
            if (owners.count(name)) return true;
            int32_t parent = objects.Find(objects.Cell(*row, "parent"));
            row = parent >= 0 ? objects.byIndex[size_t(parent)] : nullptr;
        }
        return false;
    };
    std::vector<std::pair<int32_t, std::string>> found;
    for (size_t i = 0; i < objects.byIndex.size(); ++i)
        if (objects.byIndex[i] && descends(objects.byIndex[i]))
            found.emplace_back(int32_t(i), std::string(objects.Cell(*objects.byIndex[i], "name")));
    return found;
}

class EmitterOwners : public EnemyRoom {};

// One instance of each owner and of each of its children, the room restarted: every emitter their Creates
// made is gone in the next room.
TEST_F(EmitterOwners, EveryOwnerOfASoundEmitterFreesItWhenItsRoomEnds)
{
    const std::vector<std::pair<int32_t, std::string>> owners = OwnersAndChildren();
    ASSERT_GE(owners.size(), std::size(kEmitterOwners));
    auto live = [] {
        std::set<int> emitters;
        for (int e = 0; e < 4000; ++e)
            if (audio_emitter_exists(e) > 0.5) emitters.insert(e);
        return emitters;
    };
    std::map<int, std::string> madeBy; // emitter -> the object whose Create made it
    std::set<std::string> makers;
    std::set<int> left;
    int creates = 0;
    // Made in the harness's Step, they meet only their End Step before the room ends.
    OnCreate([&] {
        if (++creates > 1) left = live();
    });
    OnStep([&] {
        if (creates > 1) return;
        Level(true, 1500, 1500);
        global.blue_list = ds_list_create();
        global.yellow_list = ds_list_create();
        global.radar_door_list = ds_list_create();
        global.waypoint_map = ds_map_create();
        for (const auto& [object, name] : owners) {
            std::set<int> before = live();
            instance_create(1500, 1500, object);
            for (int e : live())
                if (!before.count(e)) madeBy[e] = name, makers.insert(name);
        }
        room_restart();
    });
    EXPECT_EQ(RunRoom(3), 0) << console.substr(0, 4000);
    EXPECT_EQ(creates, 2);
    std::string kept;
    for (const auto& [emitter, name] : madeBy)
        if (left.count(emitter)) kept += name + " ";
    EXPECT_EQ(kept, "");
    std::string none;
    for (const char* owner : kEmitterOwners)
        if (!makers.count(owner)) none += std::string(owner) + " ";
    EXPECT_EQ(none, "") << "owners whose Create made no emitter here";
}

} // namespace
