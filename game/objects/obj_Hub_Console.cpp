// The hub set's console panel: the line of the room last picked, and once one is picked the "GO >>" and
// "<< Back" entries in a glint that runs two phases a frame.
#include "game/kit/Kit.h"
#include "game/objects/GlintText.h"

// Draws one text line chosen by display_State, where 0 means no choice yet and 1 to 5 are the
// rooms. Past 0, Draw also paints two entries with colours taken from text_Colour at the phase
// text_Col_Count, which it moves on itself. Draw only reads display_State.
VARIABLES(col1, col2, display_State, dx, dy, str_Back, str_Bar, str_Briefing, str_Challenge, str_Flight_Deck, str_Go,
          str_Quarters, str_Select, text_Col_Count, text_Col_Limit, text_Colour, txt_Back_X, txt_Back_Y, txt_Go_X,
          txt_Go_Y, txt_Offset_X, txt_Offset_Y, txt_Sep, txt_Width);

EVENT(obj_Hub_Console, Create)
{
    display_State = 0;
    txt_Offset_X = 14;
    txt_Offset_Y = 10;
    txt_Width = 0.9 * sprite_width;
    txt_Sep = 3;
    txt_Back_X = 25;
    txt_Back_Y = sprite_height - 35;
    txt_Go_X = sprite_width - 75;
    // Copies txt_Back_Y, which must be set first, so both entries share one height.
    txt_Go_Y = txt_Back_Y;
    str_Select = "Select a room.";
    str_Bar = "Visit bar.";
    str_Quarters = "Visit quarters.";
    str_Challenge = "Visist V.R. Training.";
    str_Flight_Deck = "Visis Flight Deck.";
    str_Briefing = "Go to Mission Briefing\rand choose the next mission.";
    str_Back = "<< Back";
    str_Go = "GO >>";
    col1 = make_colour_rgb(20, 170, 52);
    col2 = make_colour_rgb(209, 247, 217);
    text_Col_Limit = 7;
    text_Col_Count = 0;
    glint::Fill(text_Colour, col1, col2);
}

EVENT(obj_Hub_Console, Draw)
{
    draw_self();
    draw_set_font(fnt_Hub_Razer);
    draw_set_colour(make_colour_rgb(0, 255, 0));
    // Measured after the font is set, since string_height uses the current font; it replaces the 3
    // from Create.
    txt_Sep = string_height("G");
    Value tx = x + txt_Offset_X, ty = y + txt_Offset_Y;
    const Value lines[6] = {str_Select, str_Bar, str_Quarters, str_Challenge, str_Flight_Deck, str_Briefing};
    if (display_State == 0) draw_text_ext(tx, ty, lines[0], txt_Sep, txt_Width);
    for (int i = 1; i < 6; ++i)
        if (display_State == i) draw_text(tx, ty, lines[i]);
    // With no room picked the glint phase stands still too.
    if (display_State == 0) return;
    dx = x + txt_Go_X;
    dy = y + txt_Go_Y;
    Value k = text_Col_Count;
    glint::Draw(dx, dy, str_Go, text_Colour, k);
    draw_rectangle_colour(dx - 2, dy - 3, dx + 12, dy + 50, text_Colour[0][k], text_Colour[1][k], text_Colour[2][k],
                          text_Colour[3][k], true);
    // Phases run from 0 to 6. From 5, GO takes 5 and Back takes 6, then the count wraps to 0 for
    // the next frame. As 7 is odd, two moves a frame still bring each entry through all seven
    // phases.
    text_Col_Count += 1;
    if (text_Col_Count == text_Col_Limit) text_Col_Count = 0;
    glint::Draw(x + txt_Back_X, y + txt_Back_Y, str_Back, text_Colour, text_Col_Count);
    text_Col_Count += 1;
    if (text_Col_Count == text_Col_Limit) text_Col_Count = 0;
}
