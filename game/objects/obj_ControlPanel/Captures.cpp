// The mission controller's screen captures (movie stills, screenshots, numbered screenshots and the ones
// the platform's overlay asks for) and, in its draw end event, the debug drawing of the drones' paths
// and the level's path-finding grids.
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"

VARIABLES(CAN_SHAKE_ON, MOVIE_ON, SCREEN_ON, TAKE_SHOT, debug_is_on, draw_path_one, draw_path_three,
          draw_path_two, movie_Length, movie_Name, movie_Num, my_path, path_grid, path_grid_large, screen_Name,
          screen_Num, screen_num, still_Num, trace_grid);

FILE_LOCAL_BEGIN

Value Day() { return string(date_get_day(date_current_datetime())); }

void DrawGrid(const Value& grid)
{
    draw_set_alpha(0.3);
    mp_grid_draw(grid);
    draw_set_alpha(1);
}

FILE_LOCAL_END;

// A movie runs movie_Length stills into a folder of its own, then ends and moves on to the next folder.
void control_panel::DrawCaptures()
{
    FILE_NAMES(global);
    if (global.MOVIE_ON) {
        if (still_Num >= movie_Length) still_Num = 0;
        screen_save(working_directory + "\\Movie_" + Day() + "\\" + string(movie_Num) + "\\" + movie_Name +
                    string(still_Num) + ".png");
        still_Num += 1;
        if (still_Num >= movie_Length) {
            global.MOVIE_ON = 0;
            global.CAN_SHAKE_ON = 1;
            movie_Num += 1;
        }
        draw_set_font(fnt_Start_Console_PC);
        draw_set_colour(255);
        draw_text(100, 100, string(still_Num));
    }
    if (global.SCREEN_ON) {
        screen_save(working_directory + "\\Screens_" + Day() + "\\" + screen_Name + string(screen_Num) + ".png");
        screen_Num += 1;
        global.SCREEN_ON = 0;
    }
}

void control_panel::TakeSteamScreenshot()
{
    FILE_HELPERS;
    if (!steam_is_screenshot_requested()) return;
    Value name = working_directory + "\\SteamScreenshot\\" + "cv_ss_" + Day() + "_" + string(current_hour) +
                 string(current_minute) + string(current_second) + ".png";
    screen_save(name);
    steam_send_screenshot(name, window_get_width(), window_get_height());
}

EVENT(obj_ControlPanel, Draw_End)
{
    if (global.debug_is_on) {
        WITH(obj_Ai_Drone) {
            draw_set_colour(16711935);
            draw_path(my_path, x, y, true);
        }
        DrawGrid(global.path_grid);
    }
    if (TAKE_SHOT) {
        screen_save("Screen_Shot_" + string(screen_num) + ".png");
        screen_num += 1;
        TAKE_SHOT = 0;
    }
    if (draw_path_one) DrawGrid(global.path_grid);
    if (draw_path_two) DrawGrid(global.path_grid_large);
    if (draw_path_three) DrawGrid(global.trace_grid);
}
