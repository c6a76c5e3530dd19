// The objective zones drawn where they trigger: every placed touch objective, drop-off, stop zone and bomb
// target (invisible objects whose code tests their box), and the few switches a room needs the ship to fly
// into that nothing else shows, get tiles of the markers' background over the box the game tests: a faint
// fill, a bracket at each corner, a dashed edge between them and a ring at the middle. A zone without a
// sprite tests its position alone: its marker is a small box about that point. The tiles come from the
// zones' rows at every build, so a zone that moves takes its marker with it; they do not collide and change
// nothing the zone does.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/datafile/RoomChunkWriter.h"
#include "tools/gamedata/CatalogueRows.h"

namespace gamedata {

// The markers' background: its name in the catalogue, and the depth of its tiles (in front of the walls'
// tiles, behind the level's objects).
constexpr const char* kMarkerBackground = "bg_Zone_Markers";
constexpr int32_t kMarkerDepth = 1000;
// The side of the box drawn about a zone that tests a point.
constexpr int32_t kMarkerPointSide = 32;

struct MarkerArt {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A zone's box in room pixels (right and bottom edges excluded).
struct MarkerBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Whether the instance (its room, id and object) is a zone the markers show.
bool ZoneMarkers_Marks(std::string_view room, int32_t id, std::string_view object);
// The box each marked zone of the room table tests, by room index, in table order.
std::vector<std::vector<MarkerBox>> ZoneMarkers_Boxes(const Catalogue& catalogue);
// The tiles of every room, by room index, using `background`; tile ids from `firstId` on.
std::vector<std::vector<datafile::RoomTileDef>> ZoneMarkers_Of(const Catalogue& catalogue, int32_t background,
                                                               int32_t firstId);
// The background's picture: the four corner brackets, the two dashes, the ring and the fill.
MarkerArt ZoneMarkers_Art();

} // namespace gamedata
