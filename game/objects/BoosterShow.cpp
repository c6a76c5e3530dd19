// The boosters' emitter and particle burst.
#include "game/objects/BoosterShow.h"

// Sets up a booster's positioned sound and fires its two-way particle burst. The boost particle
// type is global and shared, so each burst sets its angles afresh.
VARIABLES(falloff, parsys_below, part_Boost, pemitt, range, rate, s_emit);

namespace booster_show {

void MakeEmitter()
{
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

void Burst()
{
    FILE_NAMES(global);
    const int count = 2;
    for (int i = 0; i < count; ++i) {
        // With image_angle 30 the two passes give 30 and 210. The type must be turned before its
        // burst, because particles take their direction when created.
        Value a = image_angle + (360.0 / count) * i;
        part_type_direction(global.part_Boost, a, a, 0, 0);
        part_type_orientation(global.part_Boost, a, a, 0, 0, 1);
        part_emitter_region(global.parsys_below, pemitt, x, x, y, y, 1, 0);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Boost, 1);
    }
}

} // namespace booster_show
