// Skeleton data for the catalogue's skeleton sprites: a rig (bones, slots showing regions of a page, skins,
// animations) written as skeleton JSON, its atlas and its page. The machines and ships a player meets have
// rigs of their own (SkeletonRigs), drawn where their collision pieces and bodies are and showing each state
// their code gives them; every other skeleton gets the plain rig made from its catalogue names: bone "root"
// and each listed bone on it, spread down the vertical through the origin; each listed slot on the root
// showing one region over the sprite's frame (one slot "body" when none is listed), which it offers under the
// slot's own name and under each name listed after a colon ("Head:Head_Vexa,Head_Copilot"); skin "default"
// and each listed skin holding every slot's regions; each listed animation one second long (turning the
// first listed bone a quarter turn, when there is one). Every rig has a last slot, kSkeletonBoundsSlot,
// showing a bounding box over the sprite's frame about its origin (where its bounding box lies), in every
// skin, for the skeleton's collisions.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/gamedata/ArtCanvas.h"
#include "tools/gamedata/PlaceholderArt.h"

namespace gamedata {

struct SkeletonNames {
    std::string sprite;
    int32_t width = 32, height = 32;
    int32_t originX = 0, originY = 0;
    std::vector<std::string> bones, slots, skins, animations;
    // The physics body of the object drawn with the sprite, where it has a polygon (the ships' hulls).
    std::vector<std::pair<double, double>> body = {};
    ArtLook look = ArtLook::Marked;
};

// Rigs are written in screen terms: x to the right, y down, angles counter-clockwise on the screen as the
// game's are; the JSON has the skeleton's y up.

// A picture on the page, drawn once at its own size.
struct RigRegion {
    std::string name;
    int32_t width = 1, height = 1;
    std::function<void(const ArtCanvas&)> paint = {};
    int32_t x = 0, y = 0; // where it was packed
};

// A region centred at (x, y) on its slot's bone, turned by `rotation` and drawn width x height; or, with
// `box`, a bounding box through those corners (x, y pairs).
struct RigAttachment {
    std::string name, region = {};
    double x = 0, y = 0, rotation = 0, width = 0, height = 0;
    std::vector<double> box = {};
};

struct RigBone {
    std::string name, parent = "root";
    double x = 0, y = 0, rotation = 0;
};

// A slot in draw order, showing `attachment` (none when empty) from the attachments it offers.
struct RigSlot {
    std::string name, bone = "root", attachment = {};
    std::vector<RigAttachment> attachments = {};
};

// A key of a timeline: a bone's angle (x) or offset (x, y) from its set-up, or a slot's attachment
// (`text`, none when empty) or colour (`text`, "rrggbbaa").
struct RigKey {
    double time = 0, x = 0, y = 0;
    std::string text = {};
};

struct RigTimeline {
    enum Kind { Rotate, Translate, Attachment, Colour } kind = Rotate;
    std::string target; // the bone or slot
    std::vector<RigKey> keys;
};

struct RigAnimation {
    std::string name;
    std::vector<RigTimeline> timelines = {};
    double length = 1; // seconds
};

struct SkeletonRig {
    std::vector<RigBone> bones; // after the root, each after its parent
    std::vector<RigSlot> slots;
    // The skins after "default", each with the attachments it shows in place of the default's, by slot.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, RigAttachment>>>> skins;
    std::vector<RigAnimation> animations;
    std::vector<RigRegion> regions;
};

// The sprite's rig: its own where it has one, else the plain rig from its names; with the bounds slot.
SkeletonRig SkeletonArt_Rig(const SkeletonNames& names, ArtFonts fonts = {});
std::string SkeletonArt_Json(const SkeletonNames& names, const SkeletonRig& rig);
// Packs the rig's regions (their places are kept in the rig) and gives the page's size.
std::pair<int32_t, int32_t> SkeletonArt_PackPage(SkeletonRig& rig);
std::string SkeletonArt_Atlas(const SkeletonRig& rig, int32_t pageWidth, int32_t pageHeight);
// The page as PNG bytes.
std::vector<uint8_t> SkeletonArt_Page(const SkeletonRig& rig, int32_t pageWidth, int32_t pageHeight);
constexpr int32_t kSkeletonPageLimit = 256;
constexpr const char* kSkeletonBoundsSlot = "bounds";

// The rigs of their own (SkeletonRigs.cpp): the rig of a named sprite, or false.
bool SkeletonRigs_Of(const SkeletonNames& names, ArtFonts fonts, SkeletonRig* rig);

} // namespace gamedata
