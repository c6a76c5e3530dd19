// The miners' databank: opened by a trigger, it ejects its memory chip, closes again and, as an objective,
// hands its place in the objective list over to the chip.
#include "game/kit/Kit.h"

// Runs a small state machine driven by the ends of animations. Alarm 10 only sets STATE to 1; the
// next end of "idle" sees it and plays "open", whose end creates the chip and plays "close", which
// leads back to "idle".
VARIABLES(AM_OBJ, DESTRUCTIBLE, HAS_CHIP, OBJ_IS_PRIMARY, PAUSED, STATE, am_objective, hit, mem_chip, my_damage,
          my_health, oh_offest_x, oh_offest_y, oh_type, primary_objective, primary_target);
SCRIPTS(arw_del, draw_shadow, obj_add, obj_del);

EVENT(obj_Objective_Miners_Databank, Create)
{
    am_objective = 0;
    my_health = 100;
    my_damage = 0;
    hit = 0;
    STATE = 0;
    skeleton_animation_set("idle");
    HAS_CHIP = 1;
    DESTRUCTIBLE = 0;
    OBJ_IS_PRIMARY = 0;
    primary_target = noone;
    oh_offest_x = 31;
    oh_offest_y = -26;
    oh_type = 4;
}

EVENT(obj_Objective_Miners_Databank, Destroy) {}

EVENT(obj_Objective_Miners_Databank, Alarm, 10)
{
    // Once the chip is out, HAS_CHIP is 0 and further triggers change nothing, so one databank
    // gives one chip.
    if (HAS_CHIP) STATE = 1;
}

EVENT(obj_Objective_Miners_Databank, End_Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    if (my_damage > 0) {
        if (DESTRUCTIBLE) {
            my_health -= my_damage;
            hit = 1;
        }
        // Cleared even when the databank can't be damaged, so hits don't pile up and land together
        // if DESTRUCTIBLE is set later.
        my_damage = 0;
    }
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Objective_Miners_Databank, Collision_obj_Player, 0) {}
EVENT(obj_Objective_Miners_Databank, Collision_obj_Blockout_Col_Parent, 0) {}

EVENT(obj_Objective_Miners_Databank, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "idle") {
        if (STATE == 0) skeleton_animation_set("idle");
        if (STATE == 1) skeleton_animation_set("open");
    } else if (ended == "open") {
        skeleton_animation_set("close");
        STATE = 0;
        // Y grows downwards: a databank at (200, 300) puts its chip at (216, 244), above it.
        mem_chip = instance_create(x + 16, y - 56, obj_Memory_Collect);
        if (OBJ_IS_PRIMARY) {
            global.primary_objective = mem_chip;
            of(mem_chip)[AM_OBJ] = 1;
            of(mem_chip)[primary_target] = primary_target;
        }
        HAS_CHIP = 0;
        if (am_objective) {
            obj_add(mem_chip);
            obj_del(id);
            arw_del(id);
        }
    } else if (ended == "close") {
        if (STATE == 0) skeleton_animation_set("idle");
        if (STATE == 1) skeleton_animation_set("open");
        if (am_objective) obj_del(id);
    }
}

EVENT(obj_Objective_Miners_Databank, Room_Start)
{
    // Room Start follows Create, so an am_objective set on the instance after Create's 0 is seen
    // here.
    if (am_objective) obj_add(id);
}

EVENT(obj_Objective_Miners_Databank, Draw)
{
    draw_shadow();
    if (hit) hit = 0;
    draw_self();
}
