// The acid stalactite: hangs from a cave ceiling and starts a drip at irregular intervals.
#include "game/kit/Kit.h"

VARIABLES(acid_count, acid_timer);

EVENT(obj_Acid_Stalag, Create)
{
    acid_count = round(fn::random(90));
    acid_timer = 110;
}

EVENT(obj_Acid_Stalag, Step)
{
    if (acid_count == acid_timer) {
        instance_create(x, y, obj_Acid_Drip);
        acid_count = round(fn::random(50));
    } else {
        acid_count += 1;
    }
}
