// Secrets: found before or new at room start, the opening on the ship's touch with its sound, stars and
// one radio line, the targets signalled every step of contact, and the find recorded at room end in the
// persistent keeper's mission map, which outlives the room.
#include "tests/game/cargo/CargoFixture.h"
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

TEST_F(PlayerShipTest, ASecretOpensOnTheShipsTouchAsANewFindOrAsOneFoundBefore)
{
    StandIn(obj_Hud_LiveComm, {}); // keeps the queued line where the secret put it
    for (bool before : {false, true}) {
        harness::The() = harness::State{};
        console.clear();
        SpyOn("audio_play_sound_on");
        SpyOn("part_type_direction");
        Value secret, comm, zone;
        double found = -1, recorded = -1, size = 0, lines = 0, zoneAlarm = -1, starType = -1;
        std::string line, speaker;
        int step = 0;
        OnCreate([&] {
            MakeShip(0, 0, 0, 640, 360);
            Value controller = instance_create(0, 0, obj_Objective_Controller);
            of(controller)[player_failed] = 0;
            Value keeper = instance_create(0, 0, obj_Score_Keeper);
            of(keeper)[secret_map] = ds_map_create();
            of(keeper)[mission_secrets_map] = ds_map_create();
            if (before) ds_map_add(of(keeper)[secret_map], "6", 1);
            comm = instance_create(0, 0, obj_Hud_LiveComm);
            of(comm)[text_data] = ds_queue_create();
            of(comm)[head_data] = ds_queue_create();
            zone = instance_create(900, 100, obj_Spawn); // no off signal of its own: the value stands
            secret = instance_create(300, 360, obj_Secret);
            of(secret)[secret_num] = 6; // as the room's creation code
            ds_queue_enqueue(of(secret)[target], zone);
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                starType = Real(global.part_Star);
                found = Real(of(secret)[FOUND]);
                recorded = Real(ds_map_find_value(of(obj_Score_Keeper)[mission_secrets_map], "6"));
                size = Real(of(obj_Score_Keeper)[miss_size]);
            }
            if (step == 2) {
                of(secret)[phy_position_x] = 650; // onto the ship, and held there
            }
            if (step == 8) {
                lines = ds_queue_size(of(comm)[text_data]).Real();
                line = ds_queue_head(of(comm)[text_data]).Text();
                speaker = ds_queue_head(of(comm)[head_data]).Text();
                zoneAlarm = Real(of(zone)[kit::vars::alarm][9]);
            }
        });
        RunCatalogue(9);
        const std::string star = std::to_string(int(starType));
        EXPECT_EQ(found, before ? 1 : 0);
        EXPECT_EQ(recorded, before ? 1 : 0);
        EXPECT_EQ(size, 1);
        EXPECT_EQ(lines, 1) << before;
        EXPECT_EQ(speaker, "Vexa");
        size_t fanfares = 0, fails = 0, stars = 0;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            if (call.name == "audio_play_sound_on" && call.args[1] == std::to_string(snd_Fanfare) && call.args[3] == "100")
                ++fanfares;
            if (call.name == "audio_play_sound_on" && call.args[1] == std::to_string(snd_Fail)) ++fails;
            if (call.name == "part_type_direction" && call.args[0] == star && call.args[1] == call.args[2]) ++stars;
        }
        EXPECT_EQ(fanfares, before ? 0u : 1u);
        EXPECT_EQ(fails, before ? 1u : 0u);
        EXPECT_EQ(stars, before ? 0u : 9u);
        const std::vector<std::string> news{"Yay, a secret.", "A secret, nice.", "I found a secret, cool.",
                                            "Whoo, secret found!", "Mine, all mine!", "Shiney!"};
        const std::vector<std::string> olds{"I already have that one.", "This one again?.", "Been here, got that",
                                            "Not this one again!", "Nope, nope, nope....",
                                            "I need to find new shiney things!"};
        const auto& want = before ? olds : news;
        EXPECT_NE(std::find(want.begin(), want.end(), line), want.end()) << line;
        EXPECT_GE(zoneAlarm, 0); // the off signal, set again every step of contact
    }
}

// Room End writes a find into the persistent keeper's mission map before the room goes, unless the player
// has failed; the keeper and its map are there in the next room.
TEST_F(CargoTest, ARoomEndRecordsTheFindInTheKeepersMissionMapUnlessThePlayerFailed)
{
    struct Case {
        double failed, num;
        const char* key;
        double want; // -1: no entry
    } cases[] = {{0, 6, "6", 1}, {1, 6, "6", 0}, {0, -1, "-1", 1}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value keeper, secret;
        double recorded = -2, keepers = 0;
        int step = 0;
        bool made = false;
        OnCreate([&] {
            if (made) return; // the room again: the keeper is persistent
            made = true;
            Stands();
            of(obj_Objective_Controller)[player_failed] = c.failed;
            keeper = instance_create(0, 0, obj_Score_Keeper);
            of(keeper)[secret_map] = ds_map_create();
            of(keeper)[mission_secrets_map] = ds_map_create();
            secret = instance_create(300, 300, obj_Secret);
            of(secret)[secret_num] = c.num;
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                of(secret)[FOUND] = 1; // found in this room
                room_restart();
            }
            if (step == 4) {
                keepers = Count(obj_Score_Keeper);
                Value entry = ds_map_find_value(of(obj_Score_Keeper)[mission_secrets_map], c.key);
                recorded = is_undefined(entry) ? -1 : Real(entry);
            }
        });
        RunCatalogue(5);
        EXPECT_EQ(keepers, 1) << c.key << " " << c.failed;
        EXPECT_EQ(recorded, c.want);
    }
}
