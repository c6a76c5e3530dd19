// Colour conversions shared by the drawing code: script colours 0x00BBGGRR to device colours 0xAARRGGBB,
// alpha reals to bytes, the channel blend, and the vector normalisation of the axis rotation.
#pragma once
#include <cstdint>

struct Vec3;

// 255 above 1, 0 below 0, otherwise alpha x 255 truncated.
uint8_t  Colour_AlphaToByte(double alpha);
uint32_t Colour_MakeARGB(uint32_t colour, uint8_t alpha);
uint32_t Colour_SetAlphaByte(uint32_t argb, uint8_t alpha);
// Per channel rint(b x t + a x (1 - t)) in double precision, low 8 bits; alpha byte 0.
uint32_t Colour_Lerp(uint32_t a, uint32_t b, double t);
// Script colour from channels (each masked to 8 bits).
uint32_t Colour_MakeRGB(int red, int green, int blue);
// Multiplies by the float 1 / length (no test for a zero length).
void     Vec3_NormaliseInPlace(Vec3* v);
