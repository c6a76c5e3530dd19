// Enemy guns: bullets created at the gun, aimed at the player within the whole-degree spread, turned and
// pushed along their aim in the physics world, with the firing sound and the muzzle flash; and the push
// and damage of a blast falling off with the distance between two instances.
#include "tests/game/scripts/AiRoom.h"

#include <set>

namespace {

class AiFiring : public AiRoom {
protected:
    void SetUp() override
    {
        AiRoom::SetUp();
        for (auto [index, name] : {std::pair{obj_Ai_Bullet_Cannon, "obj_Ai_Bullet_Cannon"}, std::pair{obj_Ai_Bullet_Strong, "obj_Ai_Bullet_Strong"}}) {
            datafile::ObjectDef bullet;
            bullet.name = name;
            bullet.sprite = kBox16; // a body needs a sprite
            bullet.visible = false;
            bullet.usesPhysics = true;
            bullet.shape = 0; // a circle of radius 4
            bullet.points = {{0, 0}, {4, 0}};
            bullet.density = 0.5f;
            FixtureObject(index, bullet);
        }
        FixtureRoom([](datafile::RoomDef& room) {
            room.physics = true;
            room.gravityY = 0;
        });
    }
    // Inside a callback: the harness as a gun at (100, 100) with its bullets and sound.
    static void Arm(double playerX, double playerY, double spread)
    {
        x = 100;
        y = 100;
        global.player_pos_x = playerX;
        global.player_pos_y = playerY;
        fire_spread = spread;
        bullet_type = obj_Ai_Bullet_Cannon;
        power_bullet = obj_Ai_Bullet_Strong;
        s_emit = 3;
        my_sound = 7;
        MUZZLE_FLASH = 0;
    }
    static std::string Bullet(const Value& bullet)
    {
        return Value(of(bullet)[object_index]).Text() + " " + Value(of(bullet)[x]).Text() + "," + Value(of(bullet)[y]).Text() + " " +
               Value(of(bullet)[bullet_direction]).Text() + " " + Value(of(bullet)[phy_rotation]).Text() + " " +
               Value(of(bullet)[phy_bullet]).Text();
    }
};

TEST_F(AiFiring, BulletsFlyAtThePlayerWithTheSoundAndTheFlash)
{
    SpyOn("physics_apply_local_force");
    SpyOn("audio_play_sound_on");
    std::string right, up, power;
    Value toRight, toUp;
    OnCreate([&] {
        Arm(300, 100, 0);
        CallScript("ai_fire_bullet");
        toRight = new_bullet;
        right = Bullet(new_bullet) + " " + Value(MUZZLE_FLASH).Text();
        Arm(100, -100, 0);
        CallScript("ai_fire_bullet");
        toUp = new_bullet;
        up = Bullet(new_bullet);
        Arm(100, 300, 0);
        power_image = 4;
        POWER_SHOT = 1;
        CallScript("ai_fire_power_shot");
        power = Bullet(new_bullet) + " " + Value(of(new_bullet)[rot]).Text() + " " + Value(power_image).Text() + "," +
                Value(POWER_SHOT).Text() + "," + Value(MUZZLE_FLASH).Text();
    });
    std::string flown;
    OnStep([&] {
        flown = Value(of(toRight)[x]).Text() + "," + Value(of(toRight)[y]).Text() + " " + Value(of(toUp)[x]).Text() + "," +
                Value(of(toUp)[y]).Text();
    });
    EXPECT_EQ(Run(3), 0) << console;
    EXPECT_EQ(right, std::to_string(obj_Ai_Bullet_Cannon) + " 100,100 0 90 1 1");
    EXPECT_EQ(up, std::to_string(obj_Ai_Bullet_Cannon) + " 100,100 90 0 1");
    EXPECT_EQ(power, std::to_string(obj_Ai_Bullet_Strong) + " 100,100 270 -180 1 -180 0,0,1");
    EXPECT_EQ(CallsOf("physics_apply_local_force"), (std::vector<std::string>(3, "0,0,0,-400")));
    EXPECT_EQ(CallsOf("audio_play_sound_on"), (std::vector<std::string>(3, "3,7,0,100")));
    // The push along each body's local -y axis flies it along its aim: right, and up the screen.
    size_t space = flown.find(' ');
    std::string a = flown.substr(0, space), b = flown.substr(space + 1);
    double ax = std::stod(a), ay = std::stod(a.substr(a.find(',') + 1)), bx = std::stod(b), by = std::stod(b.substr(b.find(',') + 1));
    EXPECT_GT(ax, 100.5) << flown;
    EXPECT_NEAR(ay, 100, 0.01) << flown;
    EXPECT_NEAR(bx, 100, 0.01) << flown;
    EXPECT_LT(by, 99.5) << flown;
}

TEST_F(AiFiring, SpreadIsAWholeNumberOfDegreesWithinTheTruncatedBounds)
{
    std::set<int> offsets;
    bool whole = true;
    OnCreate([&] {
        Arm(300, 100, 7.9);
        for (int i = 0; i < 300; ++i) {
            CallScript("ai_fire_bullet");
            double direction = Value(of(new_bullet)[bullet_direction]).Real();
            double offset = direction > 180 ? direction - 360 : direction;
            if (offset != std::trunc(offset)) whole = false;
            offsets.insert(static_cast<int>(offset));
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(whole);
    std::set<int> all;
    for (int i = -7; i <= 7; ++i) all.insert(i);
    EXPECT_EQ(offsets, all);
}

TEST_F(AiFiring, ExplosionForceFallsOffWithDistanceUpToAHundredPixels)
{
    Define(obj_Test_Target, "obj_Test_Target");
    struct Case {
        double dx;
        const char* push;  // fx, fy on the caller
        const char* blast; // blast_dx, blast_dy, blast_fx, blast_fy, blast_magnitude, blast_damage, blast, blast_count
    } cases[] = {
        {50, "1679.4242,33.5885", "0.9998,0.0200,1679.4242,33.5885,50.0100,34.9870,1,0"},
        {300, "1440.0000,4.8000", "3.0000,0.0100,1440.0000,4.8000,100.0000,0.0000,1,0"},
        {0, "2012.4675,2012.4675", "0.7071,0.7071,2012.4675,2012.4675,1.4142,98.1615,1,0"},
    };
    auto four = [](const Value& v) { return Builtin("string_format", {v, 1, 4}).Text(); };
    std::vector<std::string> got;
    std::string missing;
    OnCreate([&] {
        Value receiver = instance_create(200, 200, obj_Test_Target), caller = id;
        for (const Case& c : cases) {
            Value source = instance_create(200 + c.dx, 200, obj_Test_Target);
            // Called by the harness with the receiver as other, as from its collision or with-block.
            WITH(receiver) {
                WITH(caller) { CallScript("scr_Apply_Explosion", {source, receiver}); }
            }
            std::string text = four(fx) + "," + four(fy) + " ";
            for (const InstanceVar& v : {blast_dx, blast_dy, blast_fx, blast_fy, blast_magnitude, blast_damage})
                text += four(of(receiver)[v]) + ",";
            got.push_back(text + Value(of(receiver)[blast]).Text() + "," + Value(of(receiver)[blast_count]).Text());
        }
        // A missing instance: only the first log line, nothing written.
        fx = -1;
        of(receiver)[blast] = 5;
        console.clear();
        WITH(receiver) {
            WITH(caller) { CallScript("scr_Apply_Explosion", {receiver, 999999}); }
        }
        missing = Value(fx).Text() + " " + Value(of(receiver)[blast]).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(got[i], std::string(cases[i].push) + " " + cases[i].blast) << i;
    EXPECT_EQ(missing, "-1 5");
    EXPECT_NE(console.find("Applying Explosion Force."), std::string::npos);
    EXPECT_EQ(console.find("Dist X: "), std::string::npos) << console;
}

} // namespace
