// The lamps' shared steps.
#include "game/objects/Lamps.h"

// Create gives the defaults, Circular or Elliptical fills one set of sizes, and RoomStart turns
// the settings into a colour and a frame. After that two separate cycles run on the instance's
// variables: FlickerDark and FlickerLit arm each other's alarm, and a pulse call moves the sizes
// one step between maximum and minimum. Lit and Cut only read, and Cut takes its half-sizes as
// arguments, so joining the cycles to the drawing is left to the caller.
VARIABLES(AM_ON, FLICKER, FLICK_ON, LIGHT_ON, PULSE_ON, PULSE_OUT, clear_size, clear_size_h, clear_size_h_max,
          clear_size_h_min, clear_size_max, clear_size_min, clear_size_w, clear_size_w_max, clear_size_w_min,
          flicker_gap, flicker_rate, intensity, light_col, light_colour, light_size, light_size_h, light_size_h_max,
          light_size_h_min, light_size_max, light_size_min, light_size_w, light_size_w_max, light_size_w_min,
          pulse_dec_rate, pulse_inc_rate, surf_Light);

namespace lamps {

void Create()
{
    // The frame is a colour choice made in RoomStart, so it must not animate.
    image_speed = 0;
    AM_ON = 1;
    FLICKER = 0;
    FLICK_ON = 1;
    flicker_rate = 3;
    flicker_gap = 30;
    PULSE_ON = 0;
    // Sizes start at their maximum, so the first pulse must shrink.
    PULSE_OUT = 0;
    pulse_inc_rate = 1.1;
    pulse_dec_rate = 0.9;
    light_colour = "yellow";
    intensity = 0.5;
}

void Circular(double clear, double clearMin, double light, double lightMin)
{
    clear_size_max = clear;
    clear_size_min = clearMin;
    clear_size = clear_size_max;
    light_size_max = light;
    light_size_min = lightMin;
    light_size = light_size_max;
}

void Elliptical(double clearW, double clearWMin, double clearH, double clearHMin, double lightW, double lightWMin,
                double lightH, double lightHMin)
{
    clear_size_w_max = clearW;
    clear_size_w_min = clearWMin;
    clear_size_w = clear_size_w_max;
    clear_size_h_max = clearH;
    clear_size_h_min = clearHMin;
    clear_size_h = clear_size_h_max;
    light_size_w_max = lightW;
    light_size_w_min = lightWMin;
    light_size_w = light_size_w_max;
    light_size_h_max = lightH;
    light_size_h_min = lightHMin;
    light_size_h = light_size_h_max;
}

void RoomStart()
{
    if (light_colour == "yellow") {
        light_col = make_colour_rgb(255, 255, 128);
        image_index = 0;
    } else if (light_colour == "blue") {
        light_col = make_colour_rgb(0, 0, 255);
        image_index = 1;
    } else if (light_colour == "red") {
        light_col = make_colour_rgb(255, 0, 0);
        image_index = 2;
    } else if (light_colour == "green") {
        light_col = make_colour_rgb(0, 255, 0);
        image_index = 3;
    } else {
        // A name that matches none of the four gives the yellow lamp.
        light_col = make_colour_rgb(255, 255, 128);
        image_index = 0;
    }
    if (FLICKER > 0.5) alarm[0] = 1;
}

void FlickerDark()
{
    FLICK_ON = 0;
    // irandom includes its upper bound: a flicker_rate of 3 gives 3 to 6 dark steps.
    alarm[1] = flicker_rate + irandom(flicker_rate);
}

void FlickerLit()
{
    FLICK_ON = 1;
    // A flicker_gap of 30 gives 30 to 60 lit steps. FLICKER is not tested again here, so clearing
    // it later does not stop the cycle.
    alarm[0] = flicker_gap + irandom(flicker_gap);
}

void PulseCircular()
{
    if (!(PULSE_ON > 0.5)) return;
    if (PULSE_OUT > 0.5) {
        clear_size = clear_size * pulse_inc_rate;
        light_size = light_size * pulse_inc_rate;
        // The cut's size alone decides the turn and the halo is set to its own limit with it, so
        // the two cannot drift apart. With limits 100 and 80 and the default rates, the cut goes
        // 100, 90, 81, then 72.9 held at 80, then 88, 96.8, and 106.48 held at 100.
        if (clear_size >= clear_size_max) {
            clear_size = clear_size_max;
            light_size = light_size_max;
            PULSE_OUT = 0;
        }
    } else {
        clear_size = clear_size * pulse_dec_rate;
        light_size = light_size * pulse_dec_rate;
        if (clear_size <= clear_size_min) {
            clear_size = clear_size_min;
            light_size = light_size_min;
            PULSE_OUT = 1;
        }
    }
}

void PulseElliptical()
{
    if (!(PULSE_ON > 0.5)) return;
    Value f = PULSE_OUT > 0.5 ? pulse_inc_rate : pulse_dec_rate;
    clear_size_h = clear_size_h * f;
    clear_size_w = clear_size_w * f;
    light_size_h = light_size_h * f;
    light_size_w = light_size_w * f;
    if (PULSE_OUT > 0.5) {
        // Height alone decides the turn; the widths jump to their limits with it, whatever they
        // had reached.
        if (clear_size_h >= clear_size_h_max) {
            clear_size_h = clear_size_h_max;
            clear_size_w = clear_size_w_max;
            light_size_h = light_size_h_max;
            light_size_w = light_size_w_max;
            PULSE_OUT = 0;
        }
    } else if (clear_size_h <= clear_size_h_min) {
        clear_size_h = clear_size_h_min;
        clear_size_w = clear_size_w_min;
        light_size_h = light_size_h_min;
        light_size_w = light_size_w_min;
        PULSE_OUT = 1;
    }
}

bool Lit() { return LIGHT_ON.Int() >= 1 && AM_ON.Int() >= 1 && FLICK_ON.Int() >= 1; }

void Cut(const Value& halfW, const Value& halfH)
{
    Value vx = view_xview[0], vy = view_yview[0];
    draw_set_blend_mode(bm_subtract);
    surface_set_target(Value(global.surf_Light.Int()));
    // Room coordinates become surface coordinates by taking off the view's corner. White subtracts
    // fully and black nothing, which gives the soft rim.
    draw_ellipse_colour(x - halfW - vx, y - halfH - vy, x + halfW - vx, y + halfH - vy, c_white, c_black, false);
    surface_reset_target();
}

} // namespace lamps
