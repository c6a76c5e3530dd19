// The space pods' wreck: moves freely from the start, and of two wrecks that come to rest against each
// other the first to notice fades.
#include "game/kit/Kit.h"

VARIABLES(POD_REMOVED, REMOVE, bufx, bufy, lastx, lasty);

EVENT(obj_Asteroid_Pod_Dead, Create)
{
    event_inherited();
    POD_REMOVED = 0;
}

EVENT(obj_Asteroid_Pod_Dead, Step)
{
    if (REMOVE) image_alpha += (0.01 - image_alpha) * 0.1;
    if (image_alpha < 0.1) instance_destroy();
    if (!REMOVE && x == lastx && y == lasty) {
        Value t = collision_circle(x, y, sprite_height * 2, obj_Miner_Pod_Dead, false, true);
        if (t != noone) {
            Value seen = 0;
            WITH(t) { seen = REMOVE; }
            POD_REMOVED = seen;
            if (!POD_REMOVED) REMOVE = 1;
        }
    }
    lastx = bufx;
    bufx = x;
    lasty = bufy;
    bufy = y;
}
