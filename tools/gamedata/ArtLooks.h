// How each image is drawn, from its name: painted as what it is where it has a painter of its own, else
// frames for the screens' buttons, panels, menus, message boxes and highlights (at least 20 pixels a side),
// plain dots for shots, impacts and particles, marked images for the rest; and the click zones that the
// game's code tests on an image, painted on it as labelled buttons; and the words of the title cards.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamedata/PlaceholderArt.h"

namespace gamedata {

ArtLook ArtLooks_OfSprite(std::string_view name, int32_t width, int32_t height);
// The zones in the image's own pixels (none for most images).
std::vector<ArtZone> ArtLooks_ClickZones(std::string_view image, int32_t width, int32_t height);
// The words a title card says (the mission's result screens: the result, and under it what the screen
// waits for; the stage cards: the stage), or none.
std::string ArtLooks_Caption(std::string_view image);

} // namespace gamedata
