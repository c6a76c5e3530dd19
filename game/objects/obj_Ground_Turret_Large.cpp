// The ground turret: closed until the ship comes within range in front of it, then opens, aims its barrel
// and fires bursts; hurt only through the hit point on its gun, it dies into a smoking wreck.
#include "game/objects/GroundTurret.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

#include <cmath>

// STATE links the events: 0 is closed, 1 open and 2 destroyed. Step sets it from the ship's
// distance and direction, and Animation_End reads it to choose the next animation, so a change
// shows only when the current animation ends. The end of "open" grants CAN_FIRE, after which Step
// times the bursts and fires through user event 0. The barrel and the hit point are instances of
// their own that Animation_Update keeps on the gun's bone. Death removes both but leaves the
// turret in the room as a wreck.
VARIABLES(ALIVE, AM_ON, CAN_FIRE, PARTICLES_ON, PARTICLE_OMEGA, PAUSED, PLAYER_IN_ARC, PLAYER_IN_RANGE,
          PLAYER_LONG_RANGE, STATE, barrel, bone_map, bullet_type, burst_count, burst_num, burst_rate,
          child_damage, dist, effect_size, falloff, fire_angle, fire_arc_max, fire_arc_min, fire_count,
          fire_range, fire_rate, fire_spread, gun_x, gun_y, hbar_height, hbar_inc, hbar_width, health_max, hit,
          hit_count, hit_point, hit_time, hx, hy, my_damage, my_health, my_sound, parent, parsys_high,
          part_Smoke_Block, part_Smoke_Block_2, particle_count, pemitt_smoke_front, player_pos_x, player_pos_y,
          range, rate, s_emit, sound_close, sound_open);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
void PlayOnEmitter(const Value& sound) { audio_play_sound_on(s_emit, sound, false, 100); }
FILE_LOCAL_END;

EVENT(obj_Ground_Turret_Large, Create)
{
    health_max = 22;
    my_health = health_max;
    my_damage = 0;
    child_damage = 0;
    hit = 0;
    ALIVE = 1;
    STATE = 0;
    skeleton_animation_set("idle");
    AM_ON = 1;
    fire_range = 400;
    PLAYER_IN_ARC = 0;
    PLAYER_IN_RANGE = 0;
    PLAYER_LONG_RANGE = 0;
    bone_map = ds_map_create();
    gun_x = x;
    gun_y = y;
    fire_spread = 24;
    hit_point = instance_create(x, y, obj_Hit_Point_Oval_16);
    of(hit_point)[parent] = id;
    fire_count = 0;
    fire_rate = 100;
    burst_count = 0;
    burst_rate = 30;
    burst_num = 3;
    hit_count = 0;
    hit_time = 6;
    CAN_FIRE = 0;
    bullet_type = obj_Ai_Bullet_Plasma;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.5;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = snd_Plasma_Fire;
    sound_open = snd_Turret_Wide_Open;
    sound_close = snd_Turret_Wide_Close;
    // Runs at once, so barrel holds an instance before the first Step turns it.
    event_user(15);
    PARTICLES_ON = 0;
    particle_count = 2;
    pemitt_smoke_front = part_emitter_create(global.parsys_high);
    PARTICLE_OMEGA = 1;
    effect_size = 18;
    hbar_width = 42;
    hbar_height = 6;
    // Pixels per point of health: 42 / 22 is about 1.91, so 11 health draws a green bar of 21.
    hbar_inc = hbar_width / health_max;
    // The bar lies 28 pixels from the origin on the side facing away from the arc, which is below
    // a turret with image_angle 0; hx then moves left by half the width to centre it.
    hx = x + lengthdir_x(28, image_angle + 270);
    hy = y + lengthdir_y(28, image_angle + 270);
    hx -= hbar_width * 0.5;
}

// Loss of all health does not lead here, since the wreck stays; the barrel may therefore be gone
// already, and WITH then does nothing.
EVENT(obj_Ground_Turret_Large, Destroy)
{
    audio_emitter_free(s_emit);
    WITH(barrel) { instance_destroy(); }
    part_emitter_destroy(global.parsys_high, pemitt_smoke_front);
}

// A wreck stays a wreck: the switch-on signal that a security eye sends again finds no gun to open.
EVENT(obj_Ground_Turret_Large, Alarm, 10)
{
    if (!ALIVE) return;
    show_debug_message("Gun turned on");
    AM_ON = 1;
}

// Needs no ALIVE test, because a wreck has AM_ON at 0 already.
EVENT(obj_Ground_Turret_Large, Alarm, 9) { AM_ON = 0; }

EVENT(obj_Ground_Turret_Large, Room_Start)
{
    // The arc is the half circle from image_angle anticlockwise, with its middle at image_angle +
    // 90, where Step also rests the barrel.
    fire_arc_min = image_angle;
    fire_arc_max = image_angle + 180;
}

EVENT(obj_Ground_Turret_Large, User, 15) { barrel = instance_create(x, y, obj_Turret_Plasma_Barrel); }

EVENT(obj_Ground_Turret_Large, Step)
{
    // Stopping the animation in a pause also holds back the state changes made in Animation_End.
    image_speed = global.PAUSED ? 0 : 1;
    if (AM_ON) {
        dist = point_distance(x, y, global.player_pos_x, global.player_pos_y);
        PLAYER_IN_RANGE = dist <= fire_range ? 1 : 0;
        PLAYER_LONG_RANGE = dist > fire_range * 2 ? 1 : 0;
        fire_angle = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        PLAYER_IN_ARC = 0;
        if (fire_angle > fire_arc_min && fire_angle < fire_arc_max) PLAYER_IN_ARC = 1;
        // point_direction stays below 360, so an arc that passes 360 needs a second test. With
        // image_angle 270 the arc is 270 to 450, and a ship at 30 counts because 30 < 450 - 360 =
        // 90.
        if (fire_arc_max >= 360 && fire_angle < fire_arc_max - 360) PLAYER_IN_ARC = 1;
    }
    if (AM_ON) {
        // A dead turret that is switched on again has no barrel left to turn: the write is skipped.
        if (PLAYER_IN_RANGE == 1 && PLAYER_IN_ARC == 1) {
            if (instance_exists(barrel)) of(barrel)[image_angle] = fire_angle;
            STATE = 1;
            if (CAN_FIRE) {
                // fire_count spaces the bursts and burst_count the shots. From zero, shots come at
                // steps 0, 30 and 60; at step 61 burst_count exceeds 30 * 2, so it returns to 0
                // and fire_count becomes 1. Counting on to 100 then puts the next burst at step
                // 161.
                if (Value(std::fmod(fire_count.Real(), fire_rate.Real())) == 0) {
                    if (Value(std::fmod(burst_count.Real(), burst_rate.Real())) == 0) event_user(0);
                    if (burst_count > burst_rate * (burst_num - 1)) {
                        fire_count += 1;
                        burst_count = 0;
                    } else {
                        burst_count += 1;
                    }
                } else {
                    fire_count += 1;
                }
            }
        }
        if (!PLAYER_IN_RANGE || !PLAYER_IN_ARC) {
            STATE = 0;
            CAN_FIRE = 0;
            if (instance_exists(barrel)) of(barrel)[image_angle] = image_angle + 90;
        }
        // Beyond 800 pixels the timing starts afresh, so a returning ship meets a full burst once
        // the turret is open. Between 400 and 800 the counts are kept.
        if (PLAYER_LONG_RANGE) {
            fire_count = 0;
            burst_count = 0;
        }
    } else if (ALIVE) {
        // A living turret that is switched off closes; a wreck must keep STATE 2.
        STATE = 0;
    }
    if (ALIVE) {
        // Damage to the turret itself is thrown away; only child_damage costs health, and only
        // while STATE is above 0.
        my_damage = 0;
        if (child_damage > 0 && STATE > 0) {
            my_health -= child_damage;
            child_damage = 0;
            hit = 1;
            hit_count = hit_time;
        }
    }
    if (PARTICLES_ON && !global.PAUSED) {
        part_emitter_region(global.parsys_high, pemitt_smoke_front, x - effect_size, x + effect_size, y - effect_size,
                            y + effect_size, ps_shape_rectangle, ps_distr_linear);
        part_emitter_burst(global.parsys_high, pemitt_smoke_front,
                           PARTICLE_OMEGA ? global.part_Smoke_Block_2 : global.part_Smoke_Block, particle_count);
        // Switches between the two smoke types from one step to the next.
        PARTICLE_OMEGA = !PARTICLE_OMEGA;
    }
    // my_health stays at or below 0 in the wreck, so without the ALIVE test the explosion sound
    // would start again in each step.
    if (my_health <= 0 && ALIVE) {
        AM_ON = 0;
        PARTICLES_ON = 1;
        STATE = 2;
        ALIVE = 0;
        WITH(hit_point) { instance_destroy(); }
        WITH(barrel) { instance_destroy(); }
        PlayOnEmitter(snd_Turret_Explosion);
    }
}

EVENT(obj_Ground_Turret_Large, User, 0)
{
    if (!AM_ON || global.PAUSED) return;
    ground_turret::AimedShot(bullet_type.Int(), 45);
    PlayOnEmitter(my_sound);
    // Inside WITH the barrel is the running instance, so this calls the barrel's own user event 0
    // and not this one again.
    WITH(barrel) { event_user(0); }
}

EVENT(obj_Ground_Turret_Large, Animation_Update)
{
    if (!ALIVE) return;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("GunBarrel", bone_map);
    // The bone's position is used as an offset from the turret's origin. The hit point is moved
    // through its physics body, the barrel through plain x and y.
    Value gx = x + ds_map_find_value(bone_map, "worldX");
    Value gy = y + ds_map_find_value(bone_map, "worldY");
    gun_x = gx;
    gun_y = gy;
    if (instance_exists(hit_point)) {
        of(hit_point)[phy_position_x] = gx;
        of(hit_point)[phy_position_y] = gy;
    }
    if (instance_exists(barrel)) {
        of(barrel)[x] = gx;
        of(barrel)[y] = gy;
    }
}

EVENT(obj_Ground_Turret_Large, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "idle" || ended == "close") {
        // STATE 2 passes this test too: a turret destroyed while its closing animation runs opens
        // first and explodes when "open" ends.
        if (STATE >= 1) {
            skeleton_animation_set("open");
            PlayOnEmitter(sound_open);
        } else {
            skeleton_animation_set("idle");
        }
    } else if (ended == "open" || ended == "idle_open") {
        // STATE 1 alone does not allow a shot; the gun has to be fully out.
        if (ended == "open") CAN_FIRE = 1;
        if (STATE == 0) {
            skeleton_animation_set("close");
            PlayOnEmitter(sound_close);
        } else if (STATE == 1) {
            skeleton_animation_set("idle_open");
        } else if (STATE == 2) {
            skeleton_animation_set("explode");
        }
    } else if (ended == "explode" || ended == "idle_dead") {
        skeleton_animation_set("idle_dead");
    }
}

EVENT(obj_Ground_Turret_Large, Draw)
{
    draw_shadow();
    image_blend = hit ? 255 : 16777215;
    draw_self();
    // Counted in drawn frames: hit_time 6 gives six red ones, and the flag drops after the sixth.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (STATE == 1) {
        draw_set_colour(255);
        draw_rectangle(hx, hy, hx + hbar_width, hy - hbar_height, false);
        if (ALIVE) {
            draw_set_colour(65280);
            draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy - hbar_height, false);
        }
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Ground_Turret_Large, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
