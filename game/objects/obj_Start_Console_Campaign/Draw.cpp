// The campaign start console's drawing: the skeleton, the list or the flag grid of the screen on show, and
// the two strips at the bottom of the view.
#include "game/kit/Kit.h"

VARIABLES(CAMPAIGN_LIVE, GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, SCREENMODE, SM_CAMPAIGN_SELECT, SM_LANG,
          SM_MAINMENU, SM_OPT, button_spacing, button_sprite, camp_list, commas, flag, flag_select, lang_list,
          menu_font, options_list, selected, text_step, text_x, text_y);

FILE_LOCAL_BEGIN

// A list: a bar per entry of `bars`, the texts of `texts` (row 0 in `first`, the others bright green), and
// the pointer with the scheme's glyphs.
void CampaignList(const kit::Value& bars, const kit::Value& texts, const kit::Value& first)
{
    using namespace kit::vars;
    Value pitch = text_step + button_spacing;
    for (Value i = 0; i < array_length_1d(bars); i += 1)
        draw_sprite_ext(button_sprite, -1, text_x - 4, text_y + i * pitch, image_xscale, image_yscale, 0, 16777215, 1);
    draw_set_font(menu_font);
    for (Value i = 0; i < array_length_1d(texts); i += 1) {
        draw_set_colour(i == 0 ? first : Value(65280));
        draw_text(text_x, text_y + i * pitch, texts[i]);
    }
    if (global.MOBILE_CONTROLS > 0.5) return;
    Value px = text_x + 196;
    Value py = text_y + 6 + selected * text_step;
    draw_sprite(spr_Menu_Pointer, -1, px, py);
    if (global.GAMEPAD_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_A, -1, px, py);
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        px += 16;
        draw_sprite(spr_Menu_E, -1, px, py);
    }
}

FILE_LOCAL_END;

EVENT(obj_Start_Console_Campaign, Draw)
{
    draw_self();
    if (SCREENMODE == SM_MAINMENU && text_y != 0)
        CampaignList(commas, commas, global.CAMPAIGN_LIVE > 0.5 ? 65280 : 32768);
    if (SCREENMODE == SM_CAMPAIGN_SELECT && text_y != 0) CampaignList(commas, camp_list, 65280);
    if (SCREENMODE == SM_OPT) CampaignList(options_list, options_list, 65280);
    draw_sprite(spr_Copyright, -1, view_wview[0] - 142, view_hview[0] - 32);
    draw_sprite(spr_Credit, -1, 880, view_hview[0] - 32);
    if (!(SCREENMODE == SM_LANG)) return;
    Value x0 = text_x - 4, y0 = text_y;
    Value fw = sprite_get_width(flag[0]), fh = sprite_get_height(flag[0]);
    for (Value r = 0; r < 3; r += 1) {
        for (Value c = 0; c < 3; c += 1) {
            Value k = r * 3 + c;
            if (global.lang_list[k] == "XX") continue;
            Value fx = x0 + c * (fw + 16), fy = y0 + r * (fh + 16);
            draw_sprite(flag[k], 0, fx, fy);
            draw_set_font(fnt_Start_Console_PC);
            draw_set_colour(0);
            draw_text(fx, fy, global.lang_list[k]);
            if (!(k == flag_select)) continue;
            draw_set_colour(65280);
            for (Value t = 0; t < 3; t += 1)
                draw_rectangle(fx - 2 - t, fy - 2 - t, fx - 2 - t + fw + 2 * t + 1, fy - 2 - t + fh + 2 * t + 1, true);
        }
    }
}
