// A falling acid drop: burns the ship's shield and then its hull, dies on level geometry or when shot,
// and splashes wherever it ends.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage, g_player_id, hit, my_health, player_Damage, shield_count, shield_current);

EVENT(obj_Acid_Drop, Create)
{
    player_Damage = 7;
    bullet_damage = 7;
    my_health = 1;
    hit = 0;
}

EVENT(obj_Acid_Drop, Destroy) { instance_create(x, y, obj_Acid_Splash); }

EVENT(obj_Acid_Drop, Step)
{
    if (my_health <= 0) instance_destroy();
}

EVENT(obj_Acid_Drop, Collision, obj_Player)
{
    Value ship = global.g_player_id;
    if (instance_exists(ship)) {
        if (of(ship)[shield_current] > 0) {
            of(ship)[shield_count] = 10;
            Value overflow = bullet_damage - of(ship)[shield_current];
            of(ship)[shield_current] = of(ship)[shield_current] - bullet_damage;
            if (overflow > 0) health -= overflow;
        } else {
            health -= bullet_damage;
        }
    }
    instance_destroy();
}

EVENT(obj_Acid_Drop, Collision, obj_Blockout_Parent) { action_kill_object(); }
