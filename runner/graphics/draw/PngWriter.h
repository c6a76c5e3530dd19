// Writes a block of 32-bit pixels (bytes red, green, blue, alpha in memory order, rows top first) as an
// RGBA PNG file in the save area: the back-end of the screen, surface, sprite and background savers.
#pragma once
#include <cstdint>
#include <string>

// False (with a console line naming the failed stage) when the file cannot be written.
bool write_png_file(const char* name, const uint8_t* pixels, int width, int height);
