// What the miners' machines rely on in the runner: a bone read keeps the entries a map already holds (so the
// machines clear their map first), tracks 1 and 2 play beside track 0, and a room without a physics world
// still holds physics objects.
#include "tests/game/miners/MinerRoom.h"

using namespace kit;

TEST_F(MinerTest, BoneReadsKeepPresentKeysAndTracksPlaySideBySide)
{
    Drawing();
    Value core;
    double kept = 0, fresh = 0;
    std::vector<std::string> tracks;
    OnCreate([&] {
        Level();
        core = instance_create(600, 300, obj_Central_Core);
    });
    OnStep([&] {
        ++step;
        if (step != 3) return;
        WITH(core)
        {
            Value map = ds_map_create();
            ds_map_add(map, "worldY", 999);
            skeleton_bone_state_get("Spark2", map);
            kept = ds_map_find_value(map, "worldY").Real();
            ds_map_clear(map);
            skeleton_bone_state_get("Spark2", map);
            fresh = ds_map_find_value(map, "worldY").Real();
            ds_map_destroy(map);
        }
        tracks = {Track(core, 0), Track(core, 1), Track(core, 2)};
    });
    ASSERT_EQ(RunCatalogue(4), 0) << console;
    EXPECT_EQ(kept, 999);
    EXPECT_NE(fresh, 999);
    EXPECT_EQ(tracks, (std::vector<std::string>{"idle", "spark_out", "armour"}));
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(MinerNoPhysicsTest, ARoomWithoutPhysicsHoldsPhysicsObjects)
{
    Value piece;
    double count = 0;
    OnCreate([&] { piece = instance_create(300, 300, obj_Anim_Col_Door); });
    OnStep([&] { count = instance_number(obj_Anim_Col_Door).Real(); });
    ASSERT_EQ(RunCatalogue(3), 0) << console;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}
