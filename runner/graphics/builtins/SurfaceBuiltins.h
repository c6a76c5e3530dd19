// Surface built-ins and the screen and surface savers.
#pragma once
#include <cstddef>
#include <cstdint>

void Surface_RegisterBuiltins();
// What surface_set_target does (the success flag), for compiled code to call without the call gate.
bool Builtin_SurfaceSetTarget(int id);
// In place over 32-bit pixels: bytes 0 and 2 exchanged (blue, green, red, alpha to red, green, blue, alpha),
// and byte 3 set to 255.
void Pixels_SwapRedBlue(uint32_t* pixels, size_t count);
void Pixels_SetOpaque(uint32_t* pixels, size_t count);
// The whole screen as a PNG file in the save area (the snapshot action); an empty name is reported.
void Command_SaveScreen(const char* fileName);
