// The curve test room's builder: twenty points of a cubic through the four control points, made once at
// creation and drawn as a line on the GUI layer.
#include "game/kit/Kit.h"

VARIABLES(curvePoints_X, curvePoints_Y, i);

EVENT(obj_BC_Builder, Create)
{
    Value ax = of(obj_BC_A)[x], ay = of(obj_BC_A)[y];
    Value bx = of(obj_BC_B)[x], by = of(obj_BC_B)[y];
    Value cx = of(obj_BC_C)[x], cy = of(obj_BC_C)[y];
    Value dx = of(obj_BC_D)[x], dy = of(obj_BC_D)[y];
    Value t = 1;
    Value s = 1 - t;
    Value points = 20;
    Value step = 1 / points;
    curvePoints_X[0] = 0;
    curvePoints_Y[0] = 0;
    for (i = 0; i < 20; i += 1) {
        Value px = ax * t * t * t + bx * t * t * s + cx * t * s * s + dx * s * s * s;
        Value py = ay * t * t * t + by * t * t * s + cy * t * s * s + dy * s * s * s;
        curvePoints_X[i] = px;
        curvePoints_Y[i] = py;
        show_debug_message("Added point " + string(i) + " to line, x: " + string(px) + " y: " + string(py));
        t = t - step;
        s = 1 - t;
    }
}

EVENT(obj_BC_Builder, Draw_GUI)
{
    Value n = array_length_1d(curvePoints_X);
    for (i = 1; i < n; i += 1)
        draw_line_width_colour(curvePoints_X[i - 1], curvePoints_Y[i - 1], curvePoints_X[i], curvePoints_Y[i], 1, 255,
                               65535);
}
