// The coin a destroyed enemy leaves: rolls its kind, is thrown up and sideways, waits to be collected, and
// sparkles away when its time is up.
#include "game/kit/Kit.h"

// One roll in Create settles a coin's value, sprite, waiting time, number of sparks, push and
// sound; the dearer the coin, the shorter it stays and the harder it is thrown. Alarm 0 ends the
// wait by setting Dying, and Step then sheds a spark per step up to death_Count_Limit. The ship
// can take the coin in either phase, and both ends pass through Destroy with its ring.
VARIABLES(Dying, coin_force_multiplier, coin_value, collect_sound, death_Count, death_Count_Limit, lifeTime,
          money, spark_Colour);

EVENT(obj_Drop_Coin, Create)
{
    Dying = 0;
    lifeTime = 0;
    spark_Colour = c_white;
    death_Count = 0;
    death_Count_Limit = 0;
    coin_force_multiplier = 0;
    collect_sound = 0;
    coin_value = 0;

    // random(10) gives a real number, so after rounding 0 and 10 are half as likely as the values
    // between: about 45% bronze, 30% silver, 20% gold and 5% blue.
    Value roll = round(kit::fn::random(10));
    show_debug_message("Creating coin: " + string(roll));
    if (roll <= 4) {
        coin_value = 1;
        sprite_index = spr_Drop_Coin_Bronxe;
        lifeTime = 2000;
        death_Count_Limit = 50;
        spark_Colour = c_orange;
        coin_force_multiplier = 0.9;
        collect_sound = snd_Coin_2;
    } else if (roll <= 7) {
        coin_value = 2;
        sprite_index = spr_Drop_Coin_Silver;
        lifeTime = 1000;
        death_Count_Limit = 35;
        spark_Colour = c_silver;
        coin_force_multiplier = 1.1;
        collect_sound = snd_Coin_1;
    } else if (roll <= 9) {
        coin_value = 5;
        sprite_index = spr_Drop_Coin_Gold;
        lifeTime = 500;
        death_Count_Limit = 15;
        spark_Colour = c_yellow;
        coin_force_multiplier = 1.3;
        collect_sound = snd_Coin_4;
    } else {
        coin_value = 10;
        sprite_index = spr_Drop_Coin_Blue;
        lifeTime = 250;
        death_Count_Limit = 5;
        spark_Colour = c_aqua;
        coin_force_multiplier = 1.5;
        collect_sound = snd_Coin_3;
    }
    alarm[0] = lifeTime;
    phy_fixed_rotation = true;

    // Negative y is up. Bronze gets fy = -(63 * 0.9) = -56.7 and spread 34.02, so fx falls between
    // -34.02 and 34.02.
    Value force = 63;
    Value fy = -(force * coin_force_multiplier);
    Value spread = force * coin_force_multiplier * 0.6;
    Value fx = (kit::fn::random(spread) - spread * 0.5) * 2;
    physics_apply_local_force(x, y, fx, fy);
}

EVENT(obj_Drop_Coin, Alarm, 0) { Dying = 1; }

EVENT(obj_Drop_Coin, Step)
{
    if (Dying > 0.5) {
        Value px = x + (kit::fn::random(10) - 5);
        Value py = y + (kit::fn::random(10) - 5);
        effect_create_below(ef_spark, px, py, 0, spark_Colour);
        death_Count += 1;
        // Equality suffices because the count rises by one from 0 and the limits set in Create are
        // 5 or more.
        if (death_Count == death_Count_Limit) instance_destroy();
    }
}

EVENT(obj_Drop_Coin, Collision_obj_Player, 0)
{
    of(obj_Player_Info)[money] += coin_value;
    audio_play_sound(collect_sound, 0, false);
    instance_destroy();
}

EVENT(obj_Drop_Coin, Collision_obj_Blockout_Parent, 0) {}

EVENT(obj_Drop_Coin, Destroy) { effect_create_above(ef_ring, x, y, 0, spark_Colour); }
