// The parent of the enemy shots: their defaults, their life countdown while unpaused, their damage to the
// player's ship and the barricades, and the obstacles that end them.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(PAUSED, bullet_damage, bullet_whine, damage, falloff, life_time, my_damage, parsys_below, pemitt, range,
          rate, s_emit, sound_impact);

FILE_LOCAL_BEGIN

void Impact() { audio_play_sound_on(s_emit, sound_impact, false, 15); }

// Blocks and blockouts end the shot, unless the object is water.
void Obstacle()
{
    Impact();
    if (object_get_name(other.object_index) != "obj_Water") instance_destroy();
}

FILE_LOCAL_END;

EVENT(obj_Ai_Bullet_Parent, Create)
{
    phy_bullet = true;
    bullet_damage = 1;
    pemitt = part_emitter_create(global.parsys_below);
    life_time = 160;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 35;
    falloff = range * 0.3;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    sound_impact = snd_Bullet_Blockout_Impact;
    bullet_whine = audio_play_sound_on(s_emit, snd_Bullet_Whizz, true, 25);
}

EVENT(obj_Ai_Bullet_Parent, Begin_Step)
{
    if (global.PAUSED > 0.5) return;
    life_time -= 1;
    if (life_time < 0) instance_destroy();
}

EVENT(obj_Ai_Bullet_Parent, Collision, obj_Player)
{
    Impact();
    other.damage += bullet_damage;
    instance_destroy();
}

EVENT(obj_Ai_Bullet_Parent, Collision, obj_Hit_Point_Barricade)
{
    Impact();
    other.my_damage += bullet_damage;
    instance_destroy();
}

EVENT(obj_Ai_Bullet_Parent, Collision, obj_Destructable_New) { Obstacle(); }
EVENT(obj_Ai_Bullet_Parent, Collision, obj_Block_Player) { Obstacle(); }
EVENT(obj_Ai_Bullet_Parent, Collision, obj_Blockout_Cap_Ship) { Obstacle(); }
EVENT(obj_Ai_Bullet_Parent, Collision, obj_Blockout_Col_Parent) { Obstacle(); }
EVENT(obj_Ai_Bullet_Parent, Collision, obj_Collectable_Parent) { Impact(); }

EVENT(obj_Ai_Bullet_Parent, Outside_Room) { action_kill_object(); }

// A room change removes the shots still flying without their Destroy: their sound emitter, and the whine
// on it, goes here.
EVENT(obj_Ai_Bullet_Parent, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }

EVENT(obj_Ai_Bullet_Parent, Destroy)
{
    if (audio_is_playing(bullet_whine)) audio_stop_sound(bullet_whine);
    audio_emitter_free(s_emit);
    part_emitter_destroy(global.parsys_below, pemitt); // the trail's emitter goes with the shot
}
