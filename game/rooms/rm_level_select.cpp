// rm_level_select, the level-select screen: its room code resets the objectives; the placed buttons' codes
// give each its level, room and picture, and the chapters their captions.
#include "game/kit/Kit.h"

// Resets the objectives on entry and then fills in the placed buttons. A level button gets a
// number, the room it leads to and its picture; the other blocks set a caption or the way back to
// the hub. Many buttons share rm_Briefing as their room, so there level_num is what tells one from
// another. The blocks do not follow the order of the levels, so look a button up by its level_num.
VARIABLES(draw_String, level_num, target_room, text_Name, this_room);
SCRIPTS(objective_reset);

ROOM_CREATE(rm_level_select)
{
    objective_reset();
}

INSTANCE_CREATE(rm_level_select, 3254)
{
    level_num = 22;
    // This button and the next one name a level's room directly, without rm_Briefing in between.
    target_room = rm_One;
    // sprite_index is GameMaker's built-in variable for the instance's picture, which is why it is
    // missing from the VARIABLES list.
    sprite_index = spr_Level_Select_Earth;
}

INSTANCE_CREATE(rm_level_select, 3255)
{
    level_num = 19;
    target_room = rm_Moon_1;
    sprite_index = spr_Level_Select_Moon;
}

INSTANCE_CREATE(rm_level_select, 3256)
{
    level_num = 1;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Asteroids;
}

INSTANCE_CREATE(rm_level_select, 3257)
{
    level_num = 3;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Asteroids;
}

INSTANCE_CREATE(rm_level_select, 3258)
{
    // -1 lies outside the run of 1 to 18 that the other briefing buttons use. The last block of
    // the file has -1 too, so this number alone does not identify a button; target_room differs
    // between the two.
    level_num = -1;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Moon;
}

INSTANCE_CREATE(rm_level_select, 3259)
{
    level_num = 11;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3260)
{
    level_num = 2;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3261)
{
    level_num = 4;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Mars;
}

INSTANCE_CREATE(rm_level_select, 3262)
{
    level_num = 5;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Asteroids;
}

INSTANCE_CREATE(rm_level_select, 3263)
{
    level_num = 6;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3264)
{
    level_num = 8;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3265)
{
    level_num = 9;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Asteroids;
}

INSTANCE_CREATE(rm_level_select, 3266)
{
    level_num = 10;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3267)
{
    level_num = 7;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3268)
{
    level_num = 13;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3269)
{
    level_num = 12;
    target_room = rm_Briefing;
    // Levels with the same kind of setting can still differ in picture: level 12 has the
    // Ceres_Deep sprite, while 11 and 13 have the plain Ceres one.
    sprite_index = spr_Level_Select_Ceres_Deep;
}

INSTANCE_CREATE(rm_level_select, 3270)
{
    level_num = 14;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Asteroids;
}

INSTANCE_CREATE(rm_level_select, 3271)
{
    level_num = 15;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3272)
{
    level_num = 18;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Boss;
}

INSTANCE_CREATE(rm_level_select, 3273)
{
    level_num = 17;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Ceres;
}

INSTANCE_CREATE(rm_level_select, 3274)
{
    level_num = 16;
    target_room = rm_Briefing;
    sprite_index = spr_Level_Select_Phobos;
}

INSTANCE_CREATE(rm_level_select, 3275)
{
    // The way back uses text_Name and this_room, the same pair as the Done button of
    // rm_Ship_Setup, and has no level_num.
    text_Name = "<< Go Back";
    this_room = rm_Hub;
}

INSTANCE_CREATE(rm_level_select, 3276) { draw_String = "Prologue"; }
INSTANCE_CREATE(rm_level_select, 3277) { draw_String = "Chapter 1"; }

INSTANCE_CREATE(rm_level_select, 3278)
{
    level_num = -1;
    // Leads to art_Mars rather than to a briefing, though its picture is the Moon one.
    target_room = art_Mars;
    sprite_index = spr_Level_Select_Moon;
}
