// The victory pop-up: the campaign's victory text, Mars opened and the campaign's achievement granted at
// its creation; continue or close gives the map back.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"
#include "game/scripts/TextLines.h"

// Creating the instance does the lasting work: it picks the text by campaign_current, sets
// CAN_MARS and grants the achievement, so none of this waits for the player's answer. The control
// panel must exist by then, because the current campaign is read from it. Afterwards the events
// only draw the panel and wait for a press, and each accepted press ends in Close.
VARIABLES(CAMP_MAP_ACTIVE, CAN_MARS, LANG, STEAM_ON, back_h, back_w, campaign_current, close_x1, close_x2,
          close_y1, close_y2, fnt_col_green, line_x1, line_x2, line_y, miss_x1, miss_x2, miss_y1, miss_y2, t_sep,
          text_x, txt_reward_y, txt_title_y, txt_victory_description, txt_victory_msg);

FILE_LOCAL_BEGIN

void Close()
{
    using namespace kit::vars;
    global.CAMP_MAP_ACTIVE = 1;
    instance_destroy();
}

FILE_LOCAL_END;

EVENT(obj_Campaign_Message_Win, Create)
{
    panel::Place();
    close_x1 = x + sprite_width - 64;
    close_x2 = x + sprite_width;
    close_y1 = y;
    close_y2 = y + 64;
    miss_x1 = x + 385;
    miss_x2 = miss_x1 + 344;
    miss_y1 = y + 409;
    miss_y2 = miss_y1 + 64;
    text_x = x + 48;
    back_w = window_get_width();
    back_h = window_get_height();
    panel::ReportsOff();
    txt_title_y = y + 42;
    txt_reward_y = txt_title_y + 62;
    txt_victory_msg = "Campaign Victory";
    // Has to be set before the file is read, since it is passed to LineOr as the fallback.
    txt_victory_description = "Yay, You win. Now you can go on to Mars and do some other winny majig stuff.";
    draw_set_font(fnt_C_Msg_Desc);
    // Measured with the description font selected just above, because string_height uses the
    // current font.
    t_sep = string_height("G");
    line_x1 = x + 48;
    line_x2 = line_x1 + 656;
    line_y = y + 96;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    // The Mars text is the default for any campaign number other than 0, which switches to the
    // Ceres file.
    Value path = working_directory + "Localisation/" + global.LANG + "/campaign/win_message_mars.txt";
    if (of(obj_ControlPanel)[campaign_current] == 0)
        path = working_directory + "Localisation/" + global.LANG + "/campaign/win_message_ceres.txt";
    // The first line is the whole text; a file that lost it (or is missing) leaves the built-in one.
    txt_victory_description = text_lines::LineOr(path, 0, txt_victory_description, "the built-in victory text is shown");
    global.CAN_MARS = 1;
    // Steam is called only when STEAM_ON is set. An achievement already held is not set again, and
    // a campaign number other than 0 or 1 grants none.
    if (global.STEAM_ON > 0.5) {
        Value c = of(obj_ControlPanel)[campaign_current];
        if (c == 0 && !(steam_get_achievement("camp_ceres_win") > 0.5)) steam_set_achievement("camp_ceres_win");
        if (c == 1 && !(steam_get_achievement("camp_mars_win") > 0.5)) steam_set_achievement("camp_mars_win");
    }
}

EVENT(obj_Campaign_Message_Win, Mouse, 4)
{
    // The continue button, kept in the miss_ rectangle, does the same as the close corner.
    if (point_in_rectangle(mouse_x, mouse_y, close_x1, close_y1, close_x2, close_y2)) Close();
    else if (point_in_rectangle(mouse_x, mouse_y, miss_x1, miss_y1, miss_x2, miss_y2)) Close();
}

EVENT(obj_Campaign_Message_Win, Step)
{
    if (!panel::Pad()) return;
    if (gamepad_button_check_pressed(0, gp_face1)) {
        Close();
        // Without this return, pressing both buttons in one step would run Close twice on the same
        // instance.
        return;
    }
    if (gamepad_button_check_pressed(0, gp_face2)) Close();
}

EVENT(obj_Campaign_Message_Win, Draw)
{
    panel::DrawBase();
    draw_sprite(spr_Camp_Cont_Button, 0, miss_x1, miss_y1);
    draw_set_colour(fnt_col_green);
    draw_set_font(fnt_C_Msg_Title);
    draw_text(text_x, txt_title_y, txt_victory_msg);
    draw_set_font(fnt_C_Msg_Desc);
    // The text starts at y + 104, just under the dividing line at y + 96, and wraps at 620 pixels.
    draw_text_ext(text_x, txt_reward_y, txt_victory_description, t_sep, 620);
    draw_set_colour(65280);
    draw_line_width(line_x1, line_y, line_x2, line_y, 3);
}
