// Landing points for the walking drone in the level's blockout: a ledge above and beside it, ground ahead
// at jumping distance, and ground just ahead and below. Each hands the point to the walker (argument 0,
// which callers pass as their own id) in jump_to_x, jump_to_y.
#include "game/kit/Kit.h"

VARIABLES(MOVE_LEFT, d, f, hit, jump_Range, jump_buffer, jump_to_x, jump_to_y, o, t);

FILE_LOCAL_BEGIN
// True when the blockout covers some of the rectangle (corners in either order).
bool Blocked(const Value& x1, const Value& y1, const Value& x2, const Value& y2)
{
    return collision_rectangle(x1, y1, x2, y2, obj_Blockout_Parent, 0, 0) > 0.5;
}
FILE_LOCAL_END;

SCRIPT(set_hop_up_target)
{
    show_debug_message("Checking hop up possiblility");
    Value can_jump = 0;
    Value walker = argument[0];
    Value w = of(walker)[sprite_width], h = of(walker)[sprite_height];
    // A walker without height would never leave the upward scans: it has no ledge to hop to.
    if (h > 0) {
        Value left = of(walker)[bbox_left] - 10, right = of(walker)[bbox_right] + 10;
        Value top = of(walker)[bbox_top], start = top - h, limit = 128 * Value(of(walker)[jump_Range]);
        Value ceiling = of(walker)[bbox_bottom];
        for (t = start; t > limit; t -= h) {
            if (Blocked(left, t, right, t + h)) {
                ceiling = t - h;
                break;
            }
            ceiling -= h;
        }
        if (ceiling < top - h) {
            // The side column is measured from the caller's own box (callers pass their own id).
            if (of(walker)[MOVE_LEFT] > 0.5) {
                right = bbox_left - of(walker)[jump_buffer] - w * 0.5;
                left = right - w;
            } else {
                left = bbox_right + of(walker)[jump_buffer] + w * 0.5;
                right = left + w;
            }
            for (t = start; t > ceiling; t -= h) {
                if (Blocked(left, t, right, t + h)) continue;
                of(walker)[jump_to_x] = (left + right) * 0.5;
                Value base = t + h;
                of(walker)[jump_to_y] = base;
                for (o = 3; o < 100; o += 3)
                    if (!Blocked(left, base, right, base + o)) of(walker)[jump_to_y] = base + o;
                can_jump = 1;
                break;
            }
        }
    }
    show_debug_message("Can jump: " + string(can_jump));
    RETURN(can_jump);
}

SCRIPT(set_jump_target)
{
    Value walker = argument[0];
    Value x0 = of(walker)[x], y0 = of(walker)[y];
    Value w = of(walker)[sprite_width], h = of(walker)[sprite_height], jr = of(walker)[jump_Range];
    show_debug_message("Calculating jump for: " + object_get_name(of(walker)[object_index]));
    Value can_jump = 0;
    Value left, right;
    if (of(walker)[MOVE_LEFT] > 0.5) {
        left = x0 - 3.5 * w;
        right = left + w;
    } else {
        left = x0 + 3.5 * w;
        right = left - w;
    }
    Value top = y0 - h * 0.5, bottom = y0 + h;
    auto corners = [&] { return string(left) + ", " + string(top) + " - " + string(right) + ", " + string(bottom); };
    for (d = 0; d < jr; d += 1) {
        show_debug_message("Checking position: " + corners());
        if (Blocked(left, top, right, bottom)) {
            show_debug_message("Ground at position: " + corners());
            Value step = h * 0.1;
            top = bottom - step;
            for (f = 0; f < 10; f += 1) {
                if (!Blocked(left, top, right, bottom)) {
                    of(walker)[jump_to_x] = (left + right) * 0.5;
                    of(walker)[jump_to_y] = top - step;
                    can_jump = 1;
                    break;
                }
                bottom = top;
                top -= step;
            }
            d = jr;
        }
        top += h;
        bottom += h;
    }
    RETURN(can_jump);
}

SCRIPT(set_hop_down_target)
{
    Value walker = argument[0];
    Value w = of(walker)[sprite_width], h = of(walker)[sprite_height];
    Value left = of(walker)[bbox_left] - 10, right = of(walker)[bbox_right] + 10;
    Value middle = of(walker)[bbox_top] + h * 0.5, low = of(walker)[bbox_bottom] - 100;
    bool moveLeft = of(walker)[MOVE_LEFT] > 0.5;
    Value shift = moveLeft ? -64 : 64;
    left += shift;
    right += shift;
    Value hit = collision_rectangle(left, middle, right, low, obj_Blockout_Parent, 0, 0);
    if (hit > 0.5) {
        of(walker)[jump_to_y] = low;
        of(walker)[jump_to_x] = moveLeft ? of(walker)[bbox_left] - w : of(walker)[bbox_right] + w;
    }
    RETURN(hit);
}
