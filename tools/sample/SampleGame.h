// The bundled sample game: what a newcomer sees the runner do without any game code.
//
// Its first room is a physics room over a tiled background that scrolls: ships (obj_sample_ship) fall onto
// rocks (obj_sample_rock, static bodies) and bounce on them; every instance is drawn with its sprite. Above
// them a title object (obj_sample_title, no sprite) writes two lines in its Draw event, which is bytecode.
// The room's creation code is a code index past the end of the game's code, so it runs nothing, and a
// head-less run ends once it has run. The second room holds a ship and a rock at rest.
#pragma once
#include "tools/datafile/DataFileWriter.h"

#include <cstdint>
#include <string>

namespace sample {

// Where things are, for the test that reads the first room back.
constexpr int32_t kSpriteSize = 32;
constexpr int32_t kRockY = 400;          // the rocks' top edge
constexpr int32_t kRockX[] = {144, 304, 464};
constexpr int32_t kShipY[] = {80, 200, 140}; // each ship starts above a rock, at its own height
constexpr uint32_t kShipColour = 0xFF40E0F0u, kRockColour = 0xFFE08030u;  // 0xAARRGGBB
constexpr uint32_t kBackgroundDark = 0xFF182040u, kBackgroundLight = 0xFF283060u;
// The title's two lines: their left edge, the tops of their lines and their colour.
constexpr int32_t kTitleX = 16, kTitleY = 12, kCaptionY = 46;
constexpr uint32_t kTitleColour = 0xFFFFE070u;
constexpr const char* kTitleText = "Vexa Sample";
constexpr const char* kCaptionText = "Ships fall onto rocks and bounce; the tiles scroll.";

// Adds the sample's chunks to an empty writer; false (and the reason) when a font face cannot be read.
bool BuildSample(datafile::DataFileWriter& file, std::string* error);

} // namespace sample
