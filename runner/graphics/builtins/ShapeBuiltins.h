// Shape and primitive drawing built-ins: points, lines, rectangles, circles, ellipses, rounded rectangles,
// triangles, arrows, buttons, health bars, paths and user primitives.
#pragma once

void Shape_RegisterBuiltins();
// Draws a path as a line strip in the draw colour (at its place, or moved so that it starts at x, y).
void Path_DrawAt(int path, float x, float y, bool absolute);
