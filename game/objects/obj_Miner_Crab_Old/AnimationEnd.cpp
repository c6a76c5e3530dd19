// The old crab's animations: at each cycle's end every crab picks its next animation by the one that ended
// and its STATE, and sets the walking and striking flags that go with it.
#include "game/kit/Kit.h"

#include <string>

VARIABLES(IS_ATTACKING, STATE, WALKING, finished_anim, sleep_anim);

FILE_LOCAL_BEGIN
// From a standing animation: stand, walk or strike by the state.
void CrabFromRest()
{
    using namespace kit::vars;
    if (STATE == 1) {
        skeleton_animation_set("idle");
    } else if (STATE == 3) {
        skeleton_animation_set("walk_start");
        WALKING = 1;
    } else if (STATE == 4) {
        skeleton_animation_set("attack");
        STATE = 1;
    } else if (STATE == 5) {
        skeleton_animation_set("crush");
        STATE = 1;
    }
}
FILE_LOCAL_END;

EVENT(obj_Miner_Crab_Old, Animation_End)
{
    WITH(obj_Miner_Crab_Old)
    {
        finished_anim = skeleton_animation_get();
        std::string ended = finished_anim.String();
        if (ended == "sleep") {
            if (STATE == 0) {
                skeleton_animation_set(sleep_anim);
                sleep_anim = "sleep";
            } else {
                skeleton_animation_set("awake");
            }
        } else if (ended == "peek") {
            skeleton_animation_set(STATE == 0 ? "sleep" : "awake");
        } else if (ended == "awake" || ended == "idle") {
            CrabFromRest();
        } else if (ended == "attack" || ended == "crush") {
            IS_ATTACKING = 0;
            CrabFromRest();
        } else if (ended == "walk_start" || ended == "walk") {
            if (STATE == 3) {
                skeleton_animation_set("walk");
            } else {
                skeleton_animation_set("walk_stop");
                WALKING = 0;
            }
        } else if (ended == "walk_stop") {
            if (STATE == 1) {
                skeleton_animation_set("idle");
                WALKING = 0;
            } else {
                CrabFromRest();
            }
        }
    }
}
