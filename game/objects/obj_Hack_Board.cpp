// The memory-cell puzzle's board: a generated board of 24 hidden cells in rows of 6, the cells it lays out
// 48 pixels apart, the counts of blue and red cells found, and a strip at its right that leaves.
#include "game/kit/Kit.h"

VARIABLES(b_length, b_width, board_values, fail_count, memory_open, my_parent, new_mem, point, win_count);
SCRIPTS(hack_generate_board);

EVENT(obj_Hack_Board, Create)
{
    fail_count = 3;
    win_count = 2;
    b_length = 24;
    b_width = 6;
    board_values = hack_generate_board(b_length, b_width, win_count, fail_count);
    point = 0;
    Value rows = b_length / b_width;
    for (Value a = 0; a < rows * 48; a += 48) {
        for (Value b = 0; b < b_width * 48; b += 48) {
            show_debug_message("Creating Mem at: " + string(x + b) + ":" + string(y + a));
            new_mem[point] = instance_create(x + b, y + a, obj_Hack_Memory);
            of(new_mem[point])[my_parent] = id;
            of(new_mem[point])[memory_open] = board_values[point];
            point += 1;
        }
    }
}

EVENT(obj_Hack_Board, Destroy)
{
    for (Value i = 0; i < array_length_1d(new_mem); i += 1) {
        WITH(new_mem[i]) { instance_destroy(); }
    }
}

EVENT(obj_Hack_Board, Alarm, 0) {}

EVENT(obj_Hack_Board, Step) {}

EVENT(obj_Hack_Board, Mouse, 4)
{
    if (mouse_x > x + 338) room_goto(rm_level_select);
}

EVENT(obj_Hack_Board, Draw_GUI) { draw_self(); }
