// Hue, saturation and value conversions and colour merging.
#include "runner/graphics/display/ColourHSV.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourHSV, PrimaryColoursHaveTheirHueBytes)
{
    struct Case {
        uint32_t colour;
        int hue, saturation, value;
    } cases[] = {
        {0x0000FF, 0, 255, 255},   // red
        {0x00FF00, 85, 255, 255},  // green
        {0xFF0000, 170, 255, 255}, // blue
        {0xFFFFFF, 0, 0, 255},     // white: no saturation, no hue
        {0x000000, 0, 0, 0},
        {0x808080, 0, 0, 128},
    };
    for (const Case& c : cases) {
        HSVBytes hsv = Colour_RGBToHSV(c.colour);
        EXPECT_EQ(hsv.hue, c.hue) << std::hex << c.colour;
        EXPECT_EQ(hsv.saturation, c.saturation) << std::hex << c.colour;
        EXPECT_EQ(hsv.value, c.value) << std::hex << c.colour;
    }
}

TEST(ColourHSV, HSVToRGBCoversEverySector)
{
    EXPECT_EQ(Colour_HSVToRGB(0, 0, 255), 0xFFFFFFu);
    EXPECT_EQ(Colour_HSVToRGB(0, 255, 255), 0x0000FFu);
    EXPECT_EQ(Colour_HSVToRGB(85, 255, 255), 0x00FF00u);
    EXPECT_EQ(Colour_HSVToRGB(170, 255, 255), 0xFF0000u);
    EXPECT_EQ(Colour_HSVToRGB(255, 255, 255), 0x0000FFu);  // 360 degrees is 0
    // Round trip through the bytes for colours of each sector.
    for (uint32_t colour : {0x3366CCu, 0xCC6633u, 0x66CC33u, 0x33CC66u, 0xCC3366u, 0x6633CCu}) {
        HSVBytes hsv = Colour_RGBToHSV(colour);
        uint32_t back = Colour_HSVToRGB(hsv.hue, hsv.saturation, hsv.value);
        for (int shift = 0; shift <= 16; shift += 8)
            EXPECT_NEAR(int((back >> shift) & 0xFF), int((colour >> shift) & 0xFF), 3) << std::hex << colour;
    }
}

TEST(ColourHSV, MergeRoundsHalvesToEvenAndKeepsTheLowEightBits)
{
    EXPECT_EQ(GR_MergeColour(0x000000, 0xFFFFFF, 0.5), 0x808080u);  // 127.5 goes to 128
    EXPECT_EQ(GR_MergeColour(0x000000, 0x010101, 0.5), 0x000000u);  // 0.5 goes to 0
    EXPECT_EQ(GR_MergeColour(0x0000FF, 0xFF0000, 0.0), 0x0000FFu);
    EXPECT_EQ(GR_MergeColour(0x0000FF, 0xFF0000, 1.0), 0xFF0000u);
    // Outside 0..1 the channels extrapolate past 0..255 and wrap, each on its own.
    EXPECT_EQ(GR_MergeColour(0x00C864, 0x00FAFA, 2.0), 0x002C90u);  // 400 and 300 keep 144 and 44
    EXPECT_EQ(GR_MergeColour(0xFA0000, 0x640000, 2.0), 0xCE0000u);  // -50 keeps 206
}

TEST(ColourHSV, ParticleBytePackings)
{
    uint8_t record[3];
    Colour_ToReversedBytes(0x112233, record);
    EXPECT_EQ(record[0], 0x11);
    EXPECT_EQ(record[2], 0x33);
    EXPECT_EQ(Colour_PackBytes(0x11, 0x22, 0x33), 0x112233u);
    Colour_SetHSV(record, 1, 2, 3);
    EXPECT_EQ(record[0] + record[1] * 10 + record[2] * 100, 321);
}

} // namespace
