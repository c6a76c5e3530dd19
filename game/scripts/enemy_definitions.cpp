// The defence missions' difficulty: the defence level of the control panel (0 to 10) chooses how many
// enemies of which kind a spawner keeps in play and whether their pods carry shields, how fast artillery
// fires and how soon a boarding trigger goes off. Level 10 leaves a spawner as its room placed it.
#include "game/kit/Kit.h"

VARIABLES(POD_SHIELD, defend_level, fire_time, spawn_limit, spawn_obj, trigger_time);

FILE_LOCAL_BEGIN
// The control panel's defence level truncated toward zero; 11 stands for any level outside 0..10 (the
// row marked other). No control panel reads as level 0.
int DefenceLevel()
{
    double level = Value(of(obj_ControlPanel)[defend_level]).Real();
    if (!(level > -1 && level < 11)) return 11;
    return static_cast<int>(level);
}

struct Spawn {
    int limit, object, shield; // limit 0: the row writes nothing
};

void SetSpawner(const Spawn (&rows)[12])
{
    const Spawn& row = rows[DefenceLevel()];
    if (row.limit == 0) return;
    spawn_limit = row.limit;
    spawn_obj = row.object;
    if (row.shield) POD_SHIELD = 1;
}

constexpr Spawn kUnchanged = {0, 0, 0};
constexpr Spawn kOther = {1, obj_Ai_New_Pod, 0};
FILE_LOCAL_END;

SCRIPT(setup_def_basic)
{
    SetSpawner({{1, obj_Ai_New_Pod, 0}, {1, obj_Ai_New_Pod, 0}, {2, obj_Ai_New_Pod, 0}, {2, obj_Ai_New_Pod, 0},
                {2, obj_Ai_New_Pod, 0}, {2, obj_Ai_New_Pod, 1}, {2, obj_Ai_New_Pod, 1}, {2, obj_Ai_New_Pod, 1},
                {3, obj_Ai_New_Pod_Mk2, 0}, {3, obj_Ai_New_Pod_Mk2, 0}, kUnchanged, kOther});
}

SCRIPT(setup_def_watcher)
{
    SetSpawner({{1, obj_Ai_New_Watcher, 0}, {1, obj_Ai_New_Watcher, 0}, {2, obj_Ai_New_Watcher, 0},
                {2, obj_Ai_New_Hunter, 0}, {2, obj_Ai_New_Hunter, 0}, {2, obj_Ai_New_Watcher, 1},
                {2, obj_Ai_New_Watcher, 1}, {2, obj_Ai_New_Hunter, 1}, {3, obj_Ai_New_Hunter, 1},
                {3, obj_Ai_New_Hunter, 1}, kUnchanged, kOther});
}

SCRIPT(setup_def_melee)
{
    SetSpawner({{1, obj_Ai_New_Melee, 0}, {1, obj_Ai_New_Melee, 0}, {2, obj_Ai_New_Melee, 0},
                {2, obj_Ai_New_Scout, 0}, {2, obj_Ai_New_Scout, 0}, {2, obj_Ai_New_Melee, 1},
                {2, obj_Ai_New_Melee, 1}, {2, obj_Ai_New_Scout, 1}, {3, obj_Ai_New_Melee, 1},
                {3, obj_Ai_New_Scout, 1}, kUnchanged, kOther});
}

SCRIPT(setup_def_heavy)
{
    SetSpawner({{1, obj_Ai_New_Shield, 0}, {1, obj_Ai_New_Shield, 0}, {2, obj_Ai_New_Shield, 0},
                {2, obj_Ai_New_Tank, 0}, {2, obj_Ai_New_Tank, 0}, {2, obj_Ai_New_Shield, 1},
                {2, obj_Ai_New_Shield, 1}, {2, obj_Ai_New_Shield, 1}, {3, obj_Ai_New_Tank, 1},
                {3, obj_Ai_New_Tank, 1}, kUnchanged, kOther});
}

// Seconds of room speed between two artillery shots; any level outside 0..10 leaves it.
SCRIPT(set_def_artillery_speed)
{
    static const int seconds[11] = {16, 16, 16, 14, 12, 10, 9, 8, 7, 6, 6};
    int level = DefenceLevel();
    if (level <= 10) fire_time = seconds[level] * Value(room_speed);
}

// The boarding trigger's delay: the base delay in seconds times the level's factor, not rounded (a base of
// 0.5 at level 3 waits 7.5 seconds).
SCRIPT(set_def_Board_time)
{
    static const int factor[11] = {20, 20, 20, 15, 15, 10, 10, 8, 5, 5, 5};
    int level = DefenceLevel();
    if (level <= 10) trigger_time = factor[level] * argument[0];
}
