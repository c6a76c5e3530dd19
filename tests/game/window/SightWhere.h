// Where the view stands in the room, told from the pixels: the rock the picture shows matched against the
// room's known rock map near the place predicted (the last place and the stars' shift), so that an error in
// one look is not carried into the next. The window shows the view at one room pixel a window pixel.
#pragma once
#include "tests/game/window/RockMap.h"
#include "tests/game/window/WindowPicture.h"

struct ViewPlace {
    bool found = false;   // the rock seen pins the place down
    double x = 0, y = 0;  // the view's top left corner in the room
    double agreement = 0; // the share of the samples that agree with the map there
};

// The best place for the view within `reach` room pixels of (guessX, guessY), the coarse places tried every
// `step` pixels. Not found where too little rock or open sky is seen to tell places apart, or where the best
// place agrees with the map too little.
ViewPlace Sight_Place(const WindowPicture& picture, const RockMap& map, double guessX, double guessY, int reach, int step = 4);

// What a pixel shows, as the place search reads it: rock, open sky (stars too), or something else (the
// ship, machines, doors, shots, the HUD), which says nothing of where the view is.
enum class Ground { Rock, Sky, Other };
Ground Sight_Ground(WindowPicture::Rgb p);
