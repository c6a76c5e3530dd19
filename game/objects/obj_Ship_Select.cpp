// One plate of the set-up room's ship list: the ship's picture and name, lit while it is the player's ship;
// a click makes it so.
#include "game/kit/Kit.h"

VARIABLES(col1, col2, my_ship, player_Ship, ship_sprite, ship_x, ship_y, sprite_off, sprite_on, text_Name, text_X,
          text_Y, text_col);

EVENT(obj_Ship_Select, Create)
{
    text_Name = "Pending";
    text_X = x - 18;
    text_Y = y - 28;
    col2 = make_colour_rgb(192, 225, 0);
    col1 = make_colour_rgb(0, 255, 0);
    text_col = col2;
    sprite_on = sprite_index;
    sprite_off = spr_Ship_Select_Off;
    // The placing room's creation code names the ship; a plate placed without it reads the first ship.
    my_ship = 0;
}

EVENT(obj_Ship_Select, Room_Start)
{
    ship_x = x - 51;
    ship_y = y;
    ship_sprite = spr_Ship_Wasp;
    // The pictures by ship number and how far each sits below the plate's middle.
    const struct {
        int ship;
        int32_t sprite;
        double drop;
    } pictures[] = {{1, spr_Ship_Griffin, 0}, {2, spr_Ship_Hawk, 2},     {3, spr_Ship_Falcon, 0},
                    {4, spr_Ship_Hornet, 0},  {5, spr_Ship_Mosquito, 0}, {7, spr_Ship_Raptor, 11},
                    {8, spr_Ship_Kite, 2}};
    Value ship = Value(my_ship).Int();
    for (const auto& picture : pictures) {
        if (ship != picture.ship) continue;
        ship_sprite = picture.sprite;
        ship_y = y + picture.drop;
    }
}

EVENT(obj_Ship_Select, Step)
{
    if (my_ship == of(obj_Player_Info)[player_Ship]) {
        sprite_index = sprite_on;
        text_col = col1;
    } else {
        sprite_index = sprite_off;
        text_col = col2;
    }
}

EVENT(obj_Ship_Select, Mouse, 4)
{
    Value ship = my_ship;
    WITH(obj_Player_Info) { player_Ship = ship; }
}

EVENT(obj_Ship_Select, Draw)
{
    draw_self();
    draw_skeleton(ship_sprite, "alive", "0", 0, ship_x, ship_y, image_xscale, image_yscale, image_angle, c_white, 1);
    draw_set_font(fnt_Msg_Razer);
    draw_text_colour(text_X, text_Y, text_Name, text_col, text_col, text_col, text_col, 1);
}
