// The skeleton machines' shared steps.
#include "game/objects/SkeletonMachine.h"

#include <cmath>

// Ties physics pieces to skeleton bones and gives machines their pause, sound, replanning and
// drawing steps. FollowBone refills the shared bone_map, and BoneValue reads whichever bone was
// fetched last.
VARIABLES(IDLE, MOVE, PAUSED, STATE, bone_map, falloff, range, rate, s_emit);
SCRIPTS(draw_shadow);

namespace skeleton_machine {

void FollowBone(const char* bone, const Value& piece, bool positionOnly)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    of(piece)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(piece)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    // Bone angles run counterclockwise and phy_rotation clockwise, so 90 becomes 270.
    if (!positionOnly) of(piece)[phy_rotation] = 360 - ds_map_find_value(bone_map, "worldAngle");
}

Value BoneValue(const char* key) { return ds_map_find_value(bone_map, key); }

void PauseFreeze()
{
    FILE_NAMES(global);
    image_speed = global.PAUSED > 0.5 ? 0 : 1;
}

void SetUpEmitter(double r, double share, double q)
{
    FILE_NAMES(global);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = r;
    // share is a fraction of the range: 300 with 0.4 starts the fade at 120.
    falloff = range * share;
    rate = q;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

void Replan()
{
    FILE_NAMES(STATE);
    WITH(obj_Ai_Mover)
    {
        // Only movers in MOVE drop to IDLE; those in another state carry on.
        if (STATE == MOVE) STATE = IDLE;
    }
    WITH(obj_Ai_Mover_Spawner) { event_user(3); }
}

void DrawWithShadow()
{
    draw_shadow();
    draw_self();
}

// The fraction is cut first: 1.9 passes, while 0.9 and negative values do not.
bool Whole(const Value& flag) { return std::trunc(flag.Real()) >= 1; }

} // namespace skeleton_machine
