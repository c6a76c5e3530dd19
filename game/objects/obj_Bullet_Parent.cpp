// The parent of the player's shots: the shot's record, its life countdown, its two-step position history,
// what each kind of struck thing suffers, and the default ending (impact sound, explosion, emitters).
#include "game/objects/NoNumber.h"
#include "game/objects/ImpactFlash.h"
#include "game/objects/OwnedHandles.h"

#include "game/kit/Kit.h"

VARIABLES(EXP_ON, HIT_DIRT, IS_PLAYER_BULLET, PAUSED, ai_impact, buf_x, buf_y, bullet_damage, exp_type,
          falloff, imp, impact_num, last_x, last_y, life_time, my_damage, my_health, my_sound, parsys_below,
          pemitt, range, rate, s_emit, score_ally, score_player, sound_impact, sprite_num, start_rot,
          target_x, target_y);

FILE_LOCAL_BEGIN
// Hands the shot's damage to the struck instance. Some struck kinds never give my_damage a value; it
// then starts from 0 instead of ending the game.
void HandDamage()
{
    if (shot::HoldsNoValue(other.my_damage)) other.my_damage = 0;
    other.my_damage += bullet_damage;
}
FILE_LOCAL_END;

EVENT(obj_Bullet_Parent, Create)
{
    phy_bullet = 1;
    bullet_damage = 2;
    target_x = 0;
    target_y = 0;
    IS_PLAYER_BULLET = 0;
    start_rot = 0;
    pemitt = part_emitter_create(global.parsys_below);
    HIT_DIRT = 0;
    last_x = x;
    last_y = y;
    buf_x = x;
    buf_y = y;
    EXP_ON = 0;
    exp_type = obj_Explo_Small;
    life_time = 90;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = noone;
    sound_impact = snd_Bullet_Blockout_Impact;
    ai_impact = snd_Ai_Impact;
    impact_num = 0;
}

EVENT(obj_Bullet_Parent, Begin_Step)
{
    if (global.PAUSED > 0.5) return;
    life_time -= 1;
    if (life_time < 0) instance_destroy();
}

DENSE_EVENT(obj_Bullet_Parent, End_Step, last_x, buf_x, last_y, buf_y, x, y)
{
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
}

EVENT(obj_Bullet_Parent, Collision, obj_Drone_Missile)
{
    other.my_health -= bullet_damage;
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Ai_Col_Parent)
{
    if (object_get_parent(other.object_index) == obj_Target_Parent) {
        if (IS_PLAYER_BULLET > 0.5) {
            of(obj_Objective_Controller)[score_player] += 1;
            other.sprite_num = 1;
        } else {
            of(obj_Objective_Controller)[score_ally] += 1;
            other.sprite_num = 2;
        }
        show_debug_message("Scores - player: " + string(of(obj_Objective_Controller)[score_player]) + " ally: " +
                           string(of(obj_Objective_Controller)[score_ally]));
    }
    EXP_ON = 1;
    impact_num = 1;
    HandDamage();
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Acid_Drop)
{
    other.my_health -= bullet_damage;
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Barrier_Parent)
{
    EXP_ON = 1;
    HandDamage();
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Anim_Col_Parent)
{
    EXP_ON = 1;
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Block_Player)
{
    EXP_ON = 1;
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Collision, obj_Blockout_Col_Parent)
{
    HIT_DIRT = 1;
    EXP_ON = 1;
    instance_destroy();
}

EVENT(obj_Bullet_Parent, Outside_Room) { action_kill_object(); }

// A room change removes the shots still flying without their Destroy: their sound emitter goes here (the
// shots whose own Create makes none have none to free).
EVENT(obj_Bullet_Parent, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

// The impact sound is heard to its end: the emitter goes to a hidden impact flash that frees it then (imp,
// which a child's Destroy may ask to hold it for a sound of its own as well).
EVENT(obj_Bullet_Parent, Destroy)
{
    int64_t impact = static_cast<int64_t>(impact_num.Real()); // truncated: 1.7 counts as 1
    Value played = noone;
    if (impact == 1) played = ai_impact;
    else if (impact == 0) played = sound_impact;
    if (played != noone) audio_play_sound_on(s_emit, played, false, 15);
    if (EXP_ON > 0.5) instance_create(x, y, exp_type);
    part_emitter_destroy(global.parsys_below, pemitt);
    imp = impact_flash::KeepSound(s_emit, played);
}
