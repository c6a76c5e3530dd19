// The miner spider's skeleton: the leg and foot pieces, the base point and the gun tip read at every pose,
// and at every animation end the next animation by the one that ended and the request in NEXT_ANIM, then
// the step of its body to the base point.
#include "game/kit/Kit.h"

#include <string>

VARIABLES(ALIVE, DESTROY, DROPPING, FRAME_SKIP, HOPPING, JUMPING, MOVE_LEFT, NEXT_ANIM, WILL_ATTACK, anim_post,
          bone_map, calf_col, foot_X, foot_Y, foot_col, gun_x, gun_y);

FILE_LOCAL_BEGIN
// A piece put onto its bone, turned by the bone's angle for the facing.
void PlaceSpiderPiece(const kit::Value& piece, const kit::Value& bone)
{
    using namespace kit::vars;
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    kit::Value angle = ds_map_find_value(bone_map, "worldAngle");
    of(piece)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(piece)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    of(piece)[phy_rotation] = MOVE_LEFT > 0.5 ? 270 - angle : angle - 270;
}

void SpiderAnimation(const kit::Value& name) { skeleton_animation_set(name + kit::vars::KIT_FILE::anim_post); }

// From standing (or any animation but a walk): the requested move; a walk starts with `walkStart`.
void SpiderFromRest(const char* walkStart)
{
    using namespace kit::vars;
    if (NEXT_ANIM == 1) SpiderAnimation("idle");
    else if (NEXT_ANIM == 2) SpiderAnimation(walkStart);
    else if (NEXT_ANIM == 3) SpiderAnimation("jump");
    else if (NEXT_ANIM == 4) SpiderAnimation("drop");
    else if (NEXT_ANIM == 5) SpiderAnimation("hop");
    else if (NEXT_ANIM == 6) skeleton_animation_set("die");
}

// From a walk: on walking, or a stop first for any other request.
void SpiderFromWalk()
{
    using namespace kit::vars;
    if (NEXT_ANIM == 2) SpiderAnimation("walk");
    else if (NEXT_ANIM == 1 || NEXT_ANIM == 3 || NEXT_ANIM == 4 || NEXT_ANIM == 5 || NEXT_ANIM == 6)
        SpiderAnimation("walkstop");
}
FILE_LOCAL_END;

EVENT(obj_Miner_Spider, Animation_Update)
{
    for (Value a = 0; a <= 3; a += 1) {
        PlaceSpiderPiece(calf_col[a], "Calf_" + string(a));
        PlaceSpiderPiece(foot_col[a], "Foot_" + string(a));
    }
    if (FRAME_SKIP > 0.5) {
        FRAME_SKIP = 0;
    } else {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Base_Point", bone_map);
        foot_X = x + ds_map_find_value(bone_map, "worldX");
        foot_Y = y + ds_map_find_value(bone_map, "worldY");
        show_debug_message("Base point x:" + string(foot_X) + " y:" + string(foot_Y));
    }
    if (WILL_ATTACK > 0.5) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("GunTip", bone_map);
        gun_x = x + ds_map_find_value(bone_map, "worldX");
        gun_y = y + ds_map_find_value(bone_map, "worldY");
    }
}

// The state of an animation is its name up to its first underscore.
EVENT(obj_Miner_Spider, Animation_End)
{
    Value anim = skeleton_animation_get();
    Value cut = string_pos("_", anim);
    Value n = cut > 0 ? string_copy(anim, 1, cut - 1) : anim;
    show_debug_message("Current state: " + string(NEXT_ANIM) + " finished anim " + n);
    std::string ended = n.String();
    if (ended == "sleep") {
        if (NEXT_ANIM == 0) skeleton_animation_set("sleep");
        else if (NEXT_ANIM >= 1) SpiderAnimation("wake");
    } else if (ended == "wake") {
        ALIVE = 1;
        SpiderFromRest("walkstart");
    } else if (ended == "idle" || ended == "walkstop") {
        SpiderFromRest("walkstart");
    } else if (ended == "walkstart") {
        JUMPING = 0;
        DROPPING = 0;
        HOPPING = 0;
        SpiderFromWalk();
    } else if (ended == "walk") {
        SpiderFromWalk();
    } else if (ended == "jump" || ended == "hop" || ended == "drop") {
        if (ended == "jump") show_debug_message("Jump finished");
        if (ended == "hop") show_debug_message("hop finished");
        if (ALIVE > 0.5) NEXT_ANIM = 1;
        SpiderFromRest("walk_start");
    } else if (ended == "die") {
        ALIVE = 0;
        skeleton_animation_set("dead");
    } else if (ended == "dead") {
        DESTROY = 1;
        skeleton_animation_set("dead");
    } else {
        SpiderFromRest("walk_start");
    }
    phy_position_x = foot_X;
    phy_position_y = foot_Y;
    FRAME_SKIP = 1;
}
