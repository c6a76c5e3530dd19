// What the miners' machines rely on in the runner: a bone read keeps the entries a map already holds (so the
// machines clear their map first), tracks 1 and 2 play beside track 0, and a room without a physics world
// still holds physics objects; distances from an instance's box, and animation names a skeleton lacks.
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

// The spider leans on these: distance_to_point measures from the instance's box (0 inside it), and a name
// the skeleton lacks leaves the running animation in place.
TEST_F(MinerTest, BoxDistancesAndAnimationsASkeletonLacks)
{
    Drawing();
    Value block, spider;
    std::vector<double> distances;
    std::vector<std::string> looks;
    double restarted = -1, before = -1;
    OnCreate([&] {
        Level();
        block = instance_create(300, 300, obj_Blockout_Col_Parent);
        spider = instance_create(700, 400, obj_Miner_Spider);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            WITH(block)
            {
                double l = bbox_left.Real(), r = bbox_right.Real(), t = bbox_top.Real(), b = bbox_bottom.Real();
                for (auto [px, py] : std::vector<std::pair<double, double>>{
                         {300, 300}, {l, t}, {l - 200, 300}, {r + 200, 300}, {300, t - 50}, {r + 3, b + 4}})
                    distances.push_back(distance_to_point(px, py).Real());
            }
        }
        if (step == 5) {
            WITH(spider)
            {
                skeleton_animation_set("no_such_animation");
                looks.push_back(skeleton_animation_get().String());
                before = image_index.Real();
                skeleton_animation_set("sleep");
                looks.push_back(skeleton_animation_get().String());
                restarted = image_index.Real();
            }
        }
    });
    ASSERT_EQ(RunCatalogue(5), 0) << console;
    EXPECT_EQ(distances, (std::vector<double>{0, 0, 200, 200, 50, 5}));
    EXPECT_EQ(looks, (std::vector<std::string>{"sleep", "sleep"}));
    // The frame counter goes back to 0 either way.
    EXPECT_EQ(before, 0);
    EXPECT_EQ(restarted, 0);
    EXPECT_TRUE(NoErrors()) << console;
}
