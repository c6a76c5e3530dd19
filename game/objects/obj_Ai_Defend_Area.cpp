// The defence area: a way-point of the movers' patrol network that keeps the player's distance, whether
// and how far a grid path leads to the player, the areas linked to it and the one of them nearest the
// player, and eighteen fixed formation positions around itself.
#include "game/kit/Kit.h"

VARIABLES(CAN_REACH, IN_RANGE, PLAYER_NEAR, WATCH_PRIORITY, defend_radius, dist_to_player, form_pos,
          form_setting, hunter_range, link_dist, link_list, path_check_time, path_grid, player_near_dist,
          player_pos_x, player_pos_y, player_route_area, player_route_dist, reach_length, reach_max,
          reach_path);

FILE_LOCAL_BEGIN
// Per position: the angle in degrees and the distance as a part of the radius.
struct Position {
    double angle, distance;
};
constexpr Position kPositions[18] = {
    {0, 1},       {180, 1},     {90, 1},      {270, 1},     {45, 1},      {225, 1},
    {135, 1},     {315, 1},     {23, 0.65},   {202, 0.65},  {113, 0.65},  {293, 0.65},
    {68, 0.65},   {246, 0.65},  {157, 0.65},  {334, 0.65},  {0, 0.33},    {180, 0.33},
};
FILE_LOCAL_END;

EVENT(obj_Ai_Defend_Area, Create)
{
    dist_to_player = 0;
    player_near_dist = 400;
    PLAYER_NEAR = 0;
    hunter_range = 500;
    reach_path = 0;
    reach_length = 0;
    reach_max = 400;
    CAN_REACH = 0;
    IN_RANGE = 0;
    link_dist[0] = 0;
    player_route_area = 0;
    player_route_dist = 0;
    alarm[0] = 1;
    path_check_time = room_speed * 1;
    defend_radius = sprite_width;
    if (sprite_height < sprite_width) defend_radius = sprite_height;
    defend_radius = defend_radius * 0.5;
    for (int i = 0; i < 18; ++i) {
        Value distance = defend_radius * kPositions[i].distance, angle = kPositions[i].angle;
        form_setting[i][0] = angle;
        form_setting[i][1] = distance;
        form_pos[i][0] = x + lengthdir_x(distance, angle);
        form_pos[i][1] = y + lengthdir_y(distance, angle);
    }
    WATCH_PRIORITY = 0;
}

EVENT(obj_Ai_Defend_Area, Step)
{
    dist_to_player = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    PLAYER_NEAR = dist_to_player < player_near_dist ? 1 : 0;
}

// Once a second: the grid path to the player, the links' distances and the link nearest the player.
EVENT(obj_Ai_Defend_Area, Alarm, 0)
{
    alarm[0] = path_check_time;
    CAN_REACH = 0;
    IN_RANGE = 0;
    reach_path = path_add();
    reach_length = 0;
    if (mp_grid_path(global.path_grid, reach_path, x, y, global.player_pos_x, global.player_pos_y, true)) {
        reach_length = path_get_length(reach_path);
        CAN_REACH = 1;
        if (reach_length < reach_max) IN_RANGE = 1;
    }
    path_delete(reach_path);
    for (Value i = 0; i < ds_list_size(link_list); i += 1) link_dist[i] = of(ds_list_find_value(link_list, i))[dist_to_player];
    player_route_area = 0;
    player_route_dist = 100000;
    for (Value i = 0; i < array_length_1d(link_dist); i += 1) {
        if (link_dist[i] < player_route_dist) {
            player_route_area = i;
            player_route_dist = link_dist[i];
        }
    }
}

// The links: every other area from which a grid path shorter than 800 pixels leads here.
EVENT(obj_Ai_Defend_Area, User, 1)
{
    link_list = ds_list_create();
    Value list = link_list, to_x = x, to_y = y;
    WITH(obj_Ai_Defend_Area) {
        if (id == other.id) continue;
        Value route = path_add();
        if (mp_grid_path(global.path_grid, route, x, y, to_x, to_y, true)) {
            if (path_get_length(route) < 800) ds_list_add(list, id);
        } else {
            show_debug_message("Can't make link");
        }
        path_delete(route);
    }
}

// The designer's view, while the area is made visible.
EVENT(obj_Ai_Defend_Area, Draw)
{
    draw_set_colour(c_fuchsia);
    draw_set_font(fnt_Msg_Consolas);
    draw_text(x, y, string(dist_to_player));
    draw_set_colour(CAN_REACH > 0.5 ? c_aqua : c_navy);
    draw_text(x, y + 14, string(reach_length));
    draw_set_colour(c_lime);
    for (Value i = 0; i < ds_list_size(link_list); i += 1) {
        Value link = ds_list_find_value(link_list, i);
        draw_line(x, y, of(link)[x], of(link)[y]);
    }
}
