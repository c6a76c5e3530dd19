// The mission radar in the GUI layer: the level's map picture with the player, the tracked units, doors and
// spawners, and a blinking cross-hair on the objective; dead ids are pruned from the five lists it reads.
#include "game/kit/Kit.h"

#include <cstdint>

// Each End Step turns world positions into radar pixels, and Draw GUI paints from those stored
// results without reading the tracked instances again. The pixel arrays carry the data between the
// two events; they are rebuilt on every pass, so a unit that leaves the radar or dies drops out.
// The tracked lists are global, and pruning changes them for their other readers too. The scale,
// offsets and map picture are read from obj_ControlPanel once, in Create.
VARIABLES(BLINK_ON, RECORD_VIDEO, blink_count, blink_rate, blue_list, del_ptr, delete_list, edge_buffer,
          n_obj_x, n_obj_y, nearest_objective_id, offset, offset_x, offset_y, player_pos_x, player_pos_y,
          ply_x, ply_y, px_blue_x, px_blue_y, px_door_bbb, px_door_bbl, px_door_bbr, px_door_bbt, px_ptr,
          px_red_x, px_red_y, px_spawn_bbb, px_spawn_bbl, px_spawn_bbr, px_spawn_bbt, px_yellow_x,
          px_yellow_y, radar_div, radar_door_list, radar_image, radar_screen_pos_x, radar_screen_pos_y,
          radar_spawn_list, red_list, yellow_list);

FILE_LOCAL_BEGIN

// Both operands truncated toward zero to whole numbers, then divided with truncation toward zero. A divisor
// whose whole part is 0 maps everything to 0 rather than dividing by zero.
Value Div(const Value& a, const Value& b)
{
    // For example -7.9 by 2.5 becomes -7 / 2 = -3, where rounding down would give -4.
    int64_t n = static_cast<int64_t>(a.Real());
    int64_t d = static_cast<int64_t>(b.Real());
    if (d == 0) return 0;
    return static_cast<double>(n / d);
}

// World to radar pixels: the offset counts in steps of 128 world units, and the final subtraction
// shifts the result by one pixel. With radar_div 16 and offset_x 2, a world x of 1000 gives 1256 /
// 16 = 78, then 77.
Value MapX(const Value& wx) { return Div(wx + 128 * offset_x, radar_div) - offset; }
Value MapY(const Value& wy) { return Div(wy + 128 * offset_y, radar_div) - offset; }

// The edges themselves are excluded. Positions are whole pixels, so the outermost dot, at 1 or
// 191, still fits its one-pixel border inside the 192 by 128 panel.
bool PointOnRadar(const Value& rx, const Value& ry) { return rx > 0 && rx < 192 && ry > 0 && ry < 128; }

void Prune(const Value& list)
{
    // Runs from the highest index down, because a deletion moves later entries forward. With 1 and
    // 3 to delete, removing 1 first would leave the second dead id at 2 and delete the wrong entry
    // at 3.
    for (Value j = array_length_1d(delete_list) - 1; j >= 0; j -= 1) ds_list_delete(list, delete_list[j]);
}

FILE_LOCAL_END;

EVENT(obj_Radar, Create)
{
    edge_buffer = 8;
    radar_screen_pos_x = window_get_width() - 450;
    radar_screen_pos_y = edge_buffer;
    radar_div = of(obj_ControlPanel)[radar_div];
    delete_list[0] = 0;
    px_red_x[0] = 0;
    px_red_y[0] = 0;
    px_yellow_x[0] = 0;
    px_yellow_y[0] = 0;
    px_blue_x[0] = 0;
    px_blue_y[0] = 0;
    px_door_bbl[0] = 0;
    px_door_bbr[0] = 0;
    px_door_bbb[0] = 0;
    px_door_bbt[0] = 0;
    px_spawn_bbl[0] = 0;
    px_spawn_bbr[0] = 0;
    px_spawn_bbb[0] = 0;
    px_spawn_bbt[0] = 0;
    radar_image = of(obj_ControlPanel)[radar_image];
    offset = 1;
    offset_x = of(obj_ControlPanel)[offset_x];
    offset_y = of(obj_ControlPanel)[offset_y];
    BLINK_ON = 1;
    blink_count = 0;
    blink_rate = 10;
    // An objective that first exists between an End Step and the next Draw GUI draws its marker here
    // (the radar's corner) for one frame instead of reading values that were never set.
    ply_x = 0;
    ply_y = 0;
    n_obj_x = 0;
    n_obj_y = 0;
}

EVENT(obj_Radar, End_Step)
{
    ply_x = MapX(global.player_pos_x);
    ply_y = MapY(global.player_pos_y);

    // A pass for each point list, in the drawing order.
    struct Points {
        Value list;
        kit::InstanceVar xs, ys;
    };
    const Points points[] = {{global.red_list, px_red_x, px_red_y},
                             {global.yellow_list, px_yellow_x, px_yellow_y},
                             {global.blue_list, px_blue_x, px_blue_y}};
    for (const Points& p : points) {
        // Assigning 0 replaces the array with a plain number whose array length is 0. Without this
        // reset Prune would delete by the last pass's indexes, and Draw GUI would repeat old dots.
        delete_list = 0;
        del_ptr = 0;
        p.xs = 0;
        p.ys = 0;
        px_ptr = 0;
        for (Value i = 0; i < ds_list_size(p.list); i += 1) {
            Value inst = ds_list_find_value(p.list, i);
            if (instance_exists(inst)) {
                Value rx = MapX(of(inst)[x]);
                Value ry = MapY(of(inst)[y]);
                if (PointOnRadar(rx, ry)) {
                    p.xs[px_ptr] = rx;
                    p.ys[px_ptr] = ry;
                    // Advances only for points on the radar, so the x and y arrays stay packed and
                    // equal in length; Draw GUI takes its count from x alone.
                    px_ptr += 1;
                }
            } else {
                // Only recorded here: deleting inside the loop would shift the list under i and
                // skip the next entry.
                delete_list[del_ptr] = i;
                del_ptr += 1;
            }
        }
        Prune(p.list);
    }

    // The two box lists: a box is shown only when it lies wholly inside the radar.
    struct Boxes {
        Value list;
        kit::InstanceVar l, r, b, t;
    };
    // The initialisers are positional: left, right, bottom, top here, but left, top, right, bottom
    // in the struct of the same name in Draw GUI.
    const Boxes boxes[] = {{global.radar_door_list, px_door_bbl, px_door_bbr, px_door_bbb, px_door_bbt},
                           {global.radar_spawn_list, px_spawn_bbl, px_spawn_bbr, px_spawn_bbb, px_spawn_bbt}};
    for (const Boxes& bx : boxes) {
        delete_list = 0;
        del_ptr = 0;
        bx.l = 0;
        bx.r = 0;
        bx.b = 0;
        bx.t = 0;
        px_ptr = 0;
        for (Value i = 0; i < ds_list_size(bx.list); i += 1) {
            Value inst = ds_list_find_value(bx.list, i);
            if (instance_exists(inst)) {
                Value left = MapX(of(inst)[bbox_left]);
                Value right = MapX(of(inst)[bbox_right]);
                Value bottom = MapY(of(inst)[bbox_bottom]);
                Value top = MapY(of(inst)[bbox_top]);
                if (left > 0 && right < 192 && top > 0 && bottom < 128) {
                    bx.l[px_ptr] = left;
                    bx.r[px_ptr] = right;
                    bx.b[px_ptr] = bottom;
                    bx.t[px_ptr] = top;
                    px_ptr += 1;
                }
            } else {
                delete_list[del_ptr] = i;
                del_ptr += 1;
            }
        }
        Prune(bx.list);
    }

    // With no objective the old position stays stored, but Draw GUI makes the same existence test
    // before it draws the marker.
    if (instance_exists(global.nearest_objective_id)) {
        n_obj_x = MapX(of(global.nearest_objective_id)[x]);
        n_obj_y = MapY(of(global.nearest_objective_id)[y]);
    }
}

EVENT(obj_Radar, Draw_GUI)
{
    if (global.RECORD_VIDEO) return;
    Value X = radar_screen_pos_x;
    Value Y = radar_screen_pos_y;
    draw_sprite(spr_Radar, 0, X + 96, 0);
    draw_set_alpha(0.75);
    draw_set_colour(4210752);
    draw_rectangle(X, Y, X + 192, Y + 128, false);
    // The alpha setting persists between draw calls, so it goes back to 1 or the map and markers
    // would be translucent too.
    draw_set_alpha(1);
    draw_sprite(radar_image, 0, X, Y);

    struct Dots {
        kit::InstanceVar xs, ys;
        Value colour;
    };
    // Colours are in blue-green-red order: 255 is red, 65535 yellow and 16776960 cyan. Later
    // groups paint over earlier ones, with the player's larger square above all the dots.
    const Dots dots[] = {{px_red_x, px_red_y, 255}, {px_yellow_x, px_yellow_y, 65535}, {px_blue_x, px_blue_y, 16776960}};
    for (const Dots& d : dots) {
        draw_set_colour(d.colour);
        for (Value i = 0; i < array_length_1d(d.xs); i += 1) {
            Value a = X + d.xs[i];
            Value b = Y + d.ys[i];
            draw_rectangle(a - 1, b - 1, a + 1, b + 1, false);
        }
    }

    draw_set_colour(65280);
    Value a = X + ply_x;
    Value b = Y + ply_y;
    draw_rectangle(a - 2, b - 2, a + 2, b + 2, false);
    if (BLINK_ON && instance_exists(global.nearest_objective_id)) {
        a = X + n_obj_x;
        b = Y + n_obj_y;
        draw_circle(a, b, 5, true);
        draw_circle(a, b, 4, true);
        draw_line(a, b - 3, a, b - 8);
        draw_line(a, b + 3, a, b + 8);
        draw_line(a - 3, b, a - 8, b);
        draw_line(a + 3, b, a + 8, b);
    }
    blink_count += 1;
    // Counts drawn frames, whether or not an objective exists: at a rate of 10 the cross-hair
    // shows for 10 frames and hides for 10. The equality test needs a whole, positive rate.
    if (blink_count == blink_rate) {
        blink_count = 0;
        BLINK_ON = !BLINK_ON;
    }

    struct Boxes {
        kit::InstanceVar l, t, r, b;
        Value colour;
    };
    const Boxes boxes[] = {{px_door_bbl, px_door_bbt, px_door_bbr, px_door_bbb, 65535},
                           {px_spawn_bbl, px_spawn_bbt, px_spawn_bbr, px_spawn_bbb, 4235519}};
    for (const Boxes& bx : boxes) {
        draw_set_colour(bx.colour);
        for (Value i = 0; i < array_length_1d(bx.l); i += 1)
            draw_rectangle(X + bx.l[i], Y + bx.t[i], X + bx.r[i], Y + bx.b[i], false);
    }
}
