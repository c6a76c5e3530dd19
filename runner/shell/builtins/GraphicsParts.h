// The parts of the graphics family that live outside the graphics library: sprite and background drawing and
// the texture built-ins (assets), the legacy tiles (rooms).
#pragma once

// The whole family registered in part order, these parts among the graphics library's own.
void InitGraphicFamily();
