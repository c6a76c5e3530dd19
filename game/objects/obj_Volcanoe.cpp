// The volcano: a heavy vent on the ground that puffs grey smoke behind the scenery and red smoke and
// flares in front of it, each on its own rhythm, above a damage zone left at its starting mouth.
#include "game/kit/Kit.h"

VARIABLES(grey_smoke_count, player_Damage, red_smoke_count, spark_count);

EVENT(obj_Volcanoe, Create)
{
    action_set_relative(1);
    action_create_object(obj_DamageZone, 0, -16);
    action_set_relative(0);
    grey_smoke_count = 0;
    player_Damage = 1;
    red_smoke_count = 0;
    spark_count = 0;
}

EVENT(obj_Volcanoe, Step)
{
    grey_smoke_count += 1;
    red_smoke_count += 1;
    spark_count += 1;
    if (grey_smoke_count == 2) {
        effect_create_below(ef_smokeup, x, y - 1, 0, 8421504);
        grey_smoke_count = 0;
    }
    if (red_smoke_count == 3) {
        effect_create_above(ef_smokeup, x, y - 5, 0, 255);
        red_smoke_count = 0;
    }
    if (spark_count == 7) {
        effect_create_above(ef_flare, x, y, 0, 65535);
        spark_count = 0;
    }
}

// Makes its body collide with the level's blockout pieces and with other volcanoes.
EVENT(obj_Volcanoe, Collision, obj_Blockout_Parent) {}
