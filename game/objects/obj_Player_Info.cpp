// The player's profile: one persistent instance holding the unlocked level and money kept in
// "save_data.ini", the ship table read from the localised ship statistics, the ship set-up, the bodies'
// flight values that room code copies into the ship, the turrets' tuning and a few global switches.
#include "game/kit/Characters.h"
#include "game/kit/Kit.h"
#include "game/scripts/DamagedIni.h"
#include "game/scripts/TextLines.h"

VARIABLES(FIRST_SHIP, HAS_SHIELD, LANG, P_CONTROL_ON, P_GUN_ON, P_ROCKET_ON, SCREEN_WIDTH, bomb_count_max,
          bomb_type, difficulty, earth_slide, equip_1_num, equip_2_num, hover_Large_Moon, hover_Large_Planet,
          hover_Small_Moon, hover_Small_Planet, hover_Space, level_Thrust, mars_slide, max_lives, money,
          moon_slide, player_Ship, player_gun, player_gun_fire_rate, player_skin, recoil_force,
          resolution_set, secondary_num, ship_Num, ship_data_armour, ship_data_equip, ship_data_name,
          ship_data_speed, ship_data_turret, ship_sprite, thrust_Large_Moon, thrust_Large_Planet,
          thrust_Small_Moon, thrust_Small_Planet, thrust_Space, thrust_current, turret_gun_num,
          turret_sprite, unlocked_level, velocity_Limit);

FILE_LOCAL_BEGIN
// The hangar's ships, numbered from 0.
constexpr int kShips = 8;
FILE_LOCAL_END;

EVENT(obj_Player_Info, Create)
{
    resolution_set = 0;
    money = 0;
    SCREEN_WIDTH = 0;
    max_lives = 3;
    bomb_count_max = 3;
    earth_slide = -24;
    mars_slide = -16;
    moon_slide = -13;
    player_gun = 0;
    level_Thrust = 0;
    thrust_current = 0;
    thrust_Space = 65;
    thrust_Small_Moon = 65;
    thrust_Large_Moon = 65;
    thrust_Small_Planet = 65;
    thrust_Large_Planet = 65;
    hover_Space = 0;
    hover_Small_Moon = 10;
    hover_Large_Moon = 20;
    hover_Small_Planet = 30;
    hover_Large_Planet = 40;
    velocity_Limit = 220;
    ship_Num = 0;
    player_Ship = 0;
    ship_sprite = 0;
    turret_sprite = 0;
    turret_gun_num = 0;
    secondary_num = 0;
    equip_1_num = 0;
    equip_2_num = 1;
    player_gun_fire_rate = 6;
    player_skin = 0;
    recoil_force = 0.3;
    HAS_SHIELD = 0;
    global.P_GUN_ON = 1;
    global.P_ROCKET_ON = 1;
    global.P_CONTROL_ON = 1;
    global.difficulty = 0;
    global.unlocked_level = 22;
    FIRST_SHIP = 1;
    // The bomb box pickup counts this up; it starts at none.
    bomb_type = 0;
    ship_data_name[0] = "Wasp";
    ship_data_speed[0] = 1;
    ship_data_armour[0] = 1;
    ship_data_turret[0] = 1;
    ship_data_equip[0] = 1;

    if (file_exists("save_data.ini")) {
        ini_open("save_data.ini");
        global.unlocked_level = ini_read_real("level", "num", -1);
        money = ini_read_real("money", "money", -1);
        // The values are taken as read; a text that is not a number (taken as 0) is said with the rest.
        damaged_ini::Found found;
        damaged_ini::Checked("level", "num", 0, {}, &found);
        damaged_ini::Checked("money", "money", 0, {}, &found);
        ini_close();
        if (global.unlocked_level == -1) {
            show_debug_message("#######---ERROR---######## Ini read failed.");
            global.unlocked_level = 1;
            found.insert(found.begin(), "no level");
        }
        // The profile as it was is kept aside before the game end writes it.
        damaged_ini::Say("save_data.ini", "The profile file", found,
                         "The level starts again at 1 where it was missing; the values that are not numbers count as 0.");
    } else {
        ini_open("save_data.ini");
        ini_write_real("level", "num", 1);
        ini_write_real("money", "money", 0);
        ini_close();
        global.unlocked_level = 1;
    }

    // One ship a line: its name, a colon, then one digit each for speed, armour, equipment and turret.
    text_lines::Text table = text_lines::Read(working_directory + "Localisation/" + global.LANG + "/Data/shipstats.txt");
    for (Value i = 0; i < table.Count(); i += 1) {
        Value line = text_lines::Line(table, i, "");
        Value speed = 0, armour = 0, third = 0, fourth = 0;
        // The name is the text before the first colon. Each character after it sets the next value in
        // turn (the fourth takes every later one) and a later colon starts them again. Each text is
        // walked once, so a long line costs its length, not its length squared.
        Value colon = string_pos(":", line);
        Value name = colon > 0 ? string_copy(line, 1, colon - 1) : line;
        if (colon > 0) {
            int state = 1;
            kit::ForEachCharacter(string_delete(line, 1, colon), [&](const Value&, const Value& character) {
                if (character == ":") {
                    state = 1;
                    return;
                }
                Value digit = real(character);
                if (state == 1) speed = digit;
                else if (state == 2) armour = digit;
                else if (state == 3) third = digit;
                else fourth = digit;
                if (state < 4) ++state;
            });
        }
        ship_data_name[i] = name;
        ship_data_speed[i] = speed;
        ship_data_armour[i] = armour;
        ship_data_turret[i] = fourth;
        ship_data_equip[i] = third;
    }
    // A ship the table lost keeps the hangar's built-in name and has no stats (no equipment slots), so the
    // hangar's reads of its row find one.
    if (!text_lines::Short(table, kShips, "the ships it lacks keep their built-in names and have no stats")) return;
    for (Value i = max(1, table.Count()); i < kShips; i += 1) {
        ship_data_speed[i] = 0;
        ship_data_armour[i] = 0;
        ship_data_turret[i] = 0;
        ship_data_equip[i] = 0;
    }
}

EVENT(obj_Player_Info, Game_End)
{
    damaged_ini::KeepBeforeWrite("save_data.ini");
    ini_open("save_data.ini");
    ini_write_real("level", "num", global.unlocked_level);
    ini_write_real("money", "money", money);
    ini_close();
}
