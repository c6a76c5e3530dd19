// Colour conversions of the colour built-ins: script colours (0x00BBGGRR) to and from hue, saturation and
// value bytes, colour merging, and the two byte packings of the particle colours.
#pragma once
#include <cstdint>

struct HSVBytes {
    uint8_t hue = 0, saturation = 0, value = 0;
};

HSVBytes Colour_RGBToHSV(uint32_t colour);
uint32_t Colour_HSVToRGB(int hue, int saturation, int value);
// Fills a 3-byte record with hue, saturation and value in that order.
void     Colour_SetHSV(uint8_t* record, uint8_t hue, uint8_t saturation, uint8_t value);
// Each channel rint(c1 * (1 - amount) + c2 * amount), ties to even; no alpha.
uint32_t GR_MergeColour(uint32_t colour1, uint32_t colour2, double amount);
// The particle colours: the three channel bytes of a colour in reverse order, and b0 << 16 | b1 << 8 | b2.
void     Colour_ToReversedBytes(uint32_t colour, uint8_t* record);
uint32_t Colour_PackBytes(uint8_t b0, uint8_t b1, uint8_t b2);
