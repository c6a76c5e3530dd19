// What each turret and pod is made with: its reload, spread and sound, the variables every turret carries,
// and its own sound emitter at it (full volume up to 120 pixels, silent beyond 300), which its Destroy
// event frees.
#include "tests/game/turrets/GameObjectRoom.h"

#include "runner/audio/AudioEmitter.h"
#include "runner/instance/CommandInstance.h"

namespace {

class Creation : public GameObjectRoom {};

TEST_F(Creation, EachTurretAndPodStartsReadyWithItsRateSpreadSoundAndEmitter)
{
    struct Case {
        int32_t object;
        double fireRate, accuracy, sound; // accuracy -1: none
    } cases[] = {
        {obj_Player_Turret_Gun_Single, 6, 12, snd_Gun_Fire},
        {obj_Player_Turret_Shotgun, 6, 36, snd_Gun_Fire},
        {obj_Player_Turret_Laser, 9, 4, snd_Player_Laser},
        {obj_Player_Turret_Gun_Cannon, 18, 8, snd_Gun_Fire},
        {obj_Player_Turret_Plasma_Arc, 6, 16, snd_Gun_Fire},
        {obj_Player_Turret_Lightning, 6, 16, snd_Gun_Fire},
        {obj_Player_Turret_Beam_Laser, 12, 6, snd_Laser_1},
        {obj_Player_Missile_Pod, 6, -1, snd_Secondary_Launch},
        {obj_Player_Mini_Rocket_Pod, 6, -1, snd_Secondary_Launch},
        {obj_Player_Small_Bomb_Pod, 6, -1, snd_Secondary_Launch},
        {obj_Player_Large_Bomb_Pod, 6, -1, snd_Secondary_Launch},
        {obj_Player_Cluster_Pod, 6, -1, snd_Secondary_Launch},
    };
    struct Seen {
        std::vector<double> values; // fire_rate, accuracy, my_sound, READY, M_READY, M_FIRE, rocket_rate, FIRE
        std::string emitter;
        bool freed = false;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        NewProfile();
        CallScript("setup_Particle_Systems");
        global.player_pos_x = 0;
        global.player_pos_y = 0;
        for (const Case& c : cases) {
            Value made = instance_create(640, 360, c.object);
            Seen s;
            for (const InstanceVar& v : {fire_rate, accuracy, my_sound, READY, M_READY, M_FIRE, rocket_rate, FIRE})
                s.values.push_back(v.Slot() == accuracy.Slot() && c.accuracy < 0 ? -1 : Value(of(made)[v]).Real());
            int32_t handle = Value(of(made)[s_emit]).Int();
            if (const AudioEmitter* e = Audio_EmitterAt(handle))
                s.emitter = std::to_string(int(e->position[0])) + "," + std::to_string(int(e->position[1])) + " " +
                            std::to_string(int(e->falloffReference)) + "/" + std::to_string(int(e->falloffMaximum)) + "/" +
                            std::to_string(int(e->falloffFactor));
            Command_DestroyInstance(Instance_FindById(made.Int()));
            s.freed = !Audio_EmitterExists(handle);
            seen.push_back(s);
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].object);
        EXPECT_EQ(seen[i].values, (std::vector<double>{cases[i].fireRate, cases[i].accuracy, cases[i].sound, 1, 1, 0, 120, 0}));
        EXPECT_EQ(seen[i].emitter, "640,360 120/300/1");
        EXPECT_TRUE(seen[i].freed);
    }
}

TEST_F(Creation, APodStartsFullAndAsksTheGunSwitchToRedrawOnCreationAndOnEachShot)
{
    StandIn(obj_Hud_Gun_Switch, {}); // an event-less switch: its alarm holds what the pod set
    Value pod, panel;
    std::vector<double> alarms;
    double full = 0;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        of(obj_Player_Info)[bomb_count_max] = 5;
        panel = instance_create(0, 0, obj_Hud_Gun_Switch);
        pod = instance_create(1500, 1500, obj_Player_Small_Bomb_Pod);
        full = Value(of(pod)[bomb_count]).Real();
        alarms.push_back(Value(of(panel)[kit::vars::alarm][11]).Real());
    });
    OnStep([&] {
        ++frame;
        alarms.push_back(Value(of(panel)[kit::vars::alarm][11]).Real());
        if (frame == 2) of(panel)[kit::vars::alarm][11] = 0;
        if (frame == 3) of(pod)[M_FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    EXPECT_EQ(full, 5);
    ASSERT_EQ(alarms.size(), 7u);
    EXPECT_EQ(alarms[0], 1); // set by the pod's creation
    EXPECT_EQ(alarms[3], 0); // (cleared by the test in frame 2)
    EXPECT_EQ(alarms[4], 1); // set again by the shot taken in frame 4
}

} // namespace
