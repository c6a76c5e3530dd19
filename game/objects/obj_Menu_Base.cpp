// The list menu every menu of the game is built on: entry labels from a localised text file, a selection
// moved by keys, the pad or the mouse, scrolling, the hand-over to sub-menus and the drawn list.
#include "game/kit/Kit.h"
#include "game/objects/MenuLine.h"
#include "game/scripts/TextLines.h"

VARIABLES(AM_ON, DRAW_DOWN_ARROW, DRAW_UP_ARROW, GAMEPAD_CONTROLS, LANG, MENU_LARGE, MOUSE_CONTROLS, PAD_DOWN, PAD_UP,
          active, active_lx, active_ly, active_rx, active_ry, arrow_buffer_bot, arrow_buffer_top, arrow_height,
          arrow_width, axis_check, axis_count, back_num, button_spacing, button_sprite, button_width, commas, entry_col,
          fnt_col_green, fnt_col_green_dk, menu_diff, menu_font, menu_labels, menu_max, menu_offset, menu_size, parent,
          selected, text_from, text_step, txt_buffer);

FILE_LOCAL_BEGIN

void MoveDown()
{
    using namespace kit::vars;
    selected += 1;
    audio_play_sound(snd_FE_Menu_Tick, 100, false);
    if (selected >= menu_max) {
        menu_offset += 1;
        selected -= 1;
        if (menu_offset + selected >= menu_size) {
            menu_offset = 0;
            selected = 0;
        }
    }
}

void MoveUp()
{
    using namespace kit::vars;
    selected -= 1;
    audio_play_sound(snd_FE_Menu_Tick, 100, false);
    if (selected < 0) {
        selected = 0;
        menu_offset -= 1;
        if (menu_offset < 0) {
            menu_offset = menu_diff;
            selected = menu_max - 1;
        }
    }
}

void Choose(const kit::Value& event)
{
    audio_play_sound(snd_FE_Button_Press, 100, false);
    event_user(event);
}

// A sub-menu of the plain framework object at this menu's place, given control.
void OpenPlainSubMenu()
{
    using namespace kit::vars;
    Value made = instance_create(x, y, obj_Menu_Base);
    of(made)[parent] = id;
    of(made)[AM_ON] = 1;
    AM_ON = 0;
}

FILE_LOCAL_END;

EVENT(obj_Menu_Base, Create)
{
    AM_ON = 0;
    menu_font = fnt_Frontend_Menu;
    draw_set_font(menu_font);
    text_step = string_height("G") + 5;
    button_spacing = 5;
    selected = 0;
    parent = noone;
    text_from = "menu_base";
    button_sprite = spr_MM_Button;
    button_width = sprite_get_width(button_sprite);
    txt_buffer = 14;
    menu_size = 0;
    menu_max = 6;
    menu_offset = 0;
    commas[0] = 0;
    entry_col[0] = make_colour_rgb(0, 255, 0);
    active[0] = 1;
    fnt_col_green = make_colour_rgb(0, 215, 0);
    fnt_col_green_dk = make_colour_rgb(0, 150, 0);
    back_num = -1;
    axis_count = 0;
    axis_check = 5;
    arrow_buffer_top = 6;
    arrow_buffer_bot = 2;
    arrow_width = 64;
    arrow_height = 12;
    DRAW_UP_ARROW = 1;
    DRAW_DOWN_ARROW = 1;
    menu_labels = 0; // none: a menu whose entries act by their place gives its own (MenuLabels.h)
    event_user(15);
}

// The text loader: one entry per line of the menu's text file, then the rows' layout.
EVENT(obj_Menu_Base, User, 15)
{
    Value path = working_directory + "Localisation/" + global.LANG + "/Menu/" + string(text_from) + ".txt";
    text_lines::Text text = text_lines::Read(path);
    // Each line measured here, once, and cut to what a window can show: the Draw event draws it every frame.
    draw_set_font(menu_font);
    for (Value i = 0; i < text.Count(); i += 1) {
        commas[i] = menu_line::Shown(text_lines::Line(text, i, ""));
        entry_col[i] = fnt_col_green;
        active[i] = 1;
    }
    // A text that lost lines (or is missing) would put labels against other entries' actions: a menu whose
    // entries act by their place shows its own labels instead.
    Value own = array_length_1d(menu_labels);
    bool lost = text_lines::Short(text, own, own > 0 ? "the menu's own labels are shown" : "the menu keeps the entries it had");
    if (lost && own > 0) {
        for (Value i = 0; i < own; i += 1) {
            commas[i] = menu_labels[i];
            entry_col[i] = fnt_col_green;
            active[i] = 1;
        }
    }
    menu_size = array_length_1d(commas);
    MENU_LARGE = menu_size > menu_max ? 1 : 0;
    if (menu_size < menu_max) menu_max = menu_size;
    menu_offset = 0;
    menu_diff = menu_size - menu_max;
    // The arrows stand for the list as loaded until the first drawn frame recomputes them: a list that
    // fits its rows shows none, so a click there before that frame scrolls nothing.
    DRAW_UP_ARROW = 0;
    DRAW_DOWN_ARROW = MENU_LARGE;
    Value rows = MENU_LARGE == 1 ? menu_max : menu_size;
    for (Value i = 0; i < rows; i += 1) {
        active_lx[i] = x;
        active_ly[i] = y + i * text_step + i * button_spacing;
        active_rx[i] = x + button_width;
        active_ry[i] = active_ly[i] + text_step;
    }
}

EVENT(obj_Menu_Base, Step)
{
    PAD_UP = 0;
    PAD_DOWN = 0;
    if (axis_count <= 0) {
        if (gamepad_axis_value(0, gp_axislv) > 0.5) {
            PAD_DOWN = 1;
            axis_count = axis_check;
        }
        if (gamepad_axis_value(0, gp_axislv) < -0.5) {
            PAD_UP = 1;
            axis_count = axis_check;
        }
    }
    axis_count -= 1;

    if (AM_ON == 1 && global.MOUSE_CONTROLS == 1) {
        if (keyboard_check_pressed(vk_down)) MoveDown();
        if (keyboard_check_pressed(vk_up)) MoveUp();
        if (keyboard_check_pressed(vk_enter)) Choose(selected + menu_offset);
        if (back_num >= 0 && keyboard_check_pressed(vk_backspace)) Choose(back_num);
    }
    if (AM_ON == 1 && global.GAMEPAD_CONTROLS == 1) {
        if (gamepad_button_check_pressed(0, gp_padd) || PAD_DOWN == 1) MoveDown();
        if (gamepad_button_check_pressed(0, gp_padu) || PAD_UP == 1) MoveUp();
        if (gamepad_button_check_pressed(0, gp_face1)) Choose(selected + menu_offset);
        if (back_num >= 0 && gamepad_button_check_pressed(0, gp_face2)) Choose(back_num);
    }
    if (AM_ON == 1 && global.MOUSE_CONTROLS == 1 && mouse_check_button_pressed(mb_left)) {
        Value mx = mouse_x - view_xview[0];
        Value my = mouse_y - view_yview[0];
        Value hit = -4;
        for (Value i = 0; i < array_length_1d(active_lx); i += 1) {
            if (point_in_rectangle(mx, my, active_lx[i], active_ly[i], active_rx[i], active_ry[i])) hit = i + menu_offset;
        }
        Value top = y - arrow_buffer_top;
        if (DRAW_UP_ARROW == 1 &&
            point_in_triangle(mx, my, x, top, x + 2 * arrow_width, top, x + arrow_width, top - arrow_height)) {
            menu_offset -= 1;
            if (menu_offset < 0) menu_offset = menu_diff;
        }
        Value bottom = y + (text_step + button_spacing) * menu_max + arrow_buffer_bot;
        if (DRAW_DOWN_ARROW == 1 &&
            point_in_triangle(mx, my, x, bottom, x + 2 * arrow_width, bottom, x + arrow_width, bottom + arrow_height)) {
            menu_offset += 1;
            selected -= 1;
            if (menu_offset + selected >= menu_size) menu_offset = 0;
        }
        if (hit != -4) Choose(hit);
    }
    if (parent != noone && instance_exists(parent)) {
        x = of(parent)[kit::vars::x];
        y = of(parent)[kit::vars::y];
    }
}

EVENT(obj_Menu_Base, User, 0) { OpenPlainSubMenu(); }
EVENT(obj_Menu_Base, User, 1) { OpenPlainSubMenu(); }
EVENT(obj_Menu_Base, User, 2) { OpenPlainSubMenu(); }

EVENT(obj_Menu_Base, Draw_End)
{
    if (AM_ON != 1) return;
    Value rows = menu_size > menu_max ? menu_max : menu_size;
    Value h = text_step + button_spacing;
    draw_set_font(menu_font);
    for (Value i = 0; i < rows; i += 1) {
        draw_set_colour(entry_col[i + menu_offset]);
        draw_text(x + txt_buffer, y + i * h, commas[i + menu_offset]);
    }
    for (Value i = 0; i < rows; i += 1)
        draw_sprite_ext(button_sprite, -1, x - 4, y + i * h, image_xscale, image_yscale, 0, c_white, 1);
    Value px = x + button_width;
    Value py = y + 6 + selected * h;
    draw_sprite(spr_Menu_Pointer, -1, px, py);
    if (global.MOUSE_CONTROLS == 1) draw_sprite(spr_Menu_E, -1, px + 16, py);
    if (global.GAMEPAD_CONTROLS == 1) draw_sprite(spr_Menu_A, -1, px + 16, py);
    draw_set_colour(fnt_col_green);
    DRAW_UP_ARROW = menu_offset > 0 ? 1 : 0;
    DRAW_DOWN_ARROW = (MENU_LARGE == 1 && menu_offset < menu_diff) ? 1 : 0;
    Value top = y - arrow_buffer_top;
    if (DRAW_UP_ARROW == 1) draw_triangle(x, top, x + 2 * arrow_width, top, x + arrow_width, top - arrow_height, false);
    Value bottom = y + (text_step + button_spacing) * menu_max + arrow_buffer_bot;
    if (DRAW_DOWN_ARROW == 1)
        draw_triangle(x, bottom, x + 2 * arrow_width, bottom, x + arrow_width, bottom + arrow_height, false);
}
