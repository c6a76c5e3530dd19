// The rigs of their own: the ships a player flies (the hull over the ship's body, its nose ahead of the
// thrust, the turrets and exhausts behind it) and the machines of the mission rooms, each piece drawn on the
// bone its collision piece follows, with the same offset and size, and each state the machine's code gives
// it shown apart (a door open or shut, a barrier up or down, a vault empty or powered, a beam live or off).
#include "tools/gamedata/SkeletonArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/gamedata/ArtPalette.h"

namespace gamedata {

namespace {

using Points = std::vector<std::pair<double, double>>;

constexpr ArtColour kOutline{20, 20, 24, 255};
constexpr const char* kWhite = "ffffffff";

std::string AddRegion(SkeletonRig& rig, const std::string& name, double width, double height,
                      std::function<void(const ArtCanvas&)> paint)
{
    rig.regions.push_back({name, std::max(1, int32_t(std::ceil(width))), std::max(1, int32_t(std::ceil(height))), std::move(paint)});
    return name;
}

RigAttachment Shown(const std::string& name, const std::string& region, double x, double y, double width, double height,
                    double rotation = 0)
{
    return {name, region, x, y, rotation, width, height};
}

RigTimeline Keys(RigTimeline::Kind kind, const std::string& target, std::vector<RigKey> keys)
{
    return {kind, target, std::move(keys)};
}

std::vector<RigKey> Shows(const std::string& attachment) { return {{0, 0, 0, attachment}}; }
std::vector<RigKey> Tinted(const std::string& from, const std::string& to, double length = 1)
{
    return {{0, 0, 0, from}, {length, 0, 0, to}};
}

ArtColour Dim(ArtColour c, double f) { return {uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a}; }

// A machine's panel: a metal plate, outlined, with yellow and black bands across its ends.
void PaintPanel(const ArtCanvas& c)
{
    c.Fill(0, 0, c.width, c.height, kOutline);
    c.Fill(1, 1, c.width - 1, c.height - 1, kDoorPanel);
    int32_t band = std::min(16, c.width / 4);
    for (int32_t x = 1; x < c.width - 1; ++x) {
        if (x >= band && x < c.width - band) continue;
        for (int32_t y = 1; y < c.height - 1; ++y)
            if (((x + y) / 4) % 2 == 0) c.Put(x, y, kDoorStripe);
    }
}

void PaintFrame(const ArtCanvas& c, ArtColour colour)
{
    c.Fill(0, 0, c.width, c.height, kOutline);
    c.Fill(1, 1, c.width - 1, c.height - 1, colour);
}

void PaintLamp(const ArtCanvas& c, ArtColour colour)
{
    double r = std::min(c.width, c.height) / 2.0;
    c.Disc(c.width / 2.0, c.height / 2.0, r, kOutline);
    c.Disc(c.width / 2.0, c.height / 2.0, r - 1, colour);
}

// A lamp slot at (x, y) on the root offering a lamp of each of the given colours.
RigSlot LampSlot(SkeletonRig& rig, const std::string& slot, double x, double y, double size,
                 const std::vector<std::pair<std::string, ArtColour>>& lamps)
{
    RigSlot s{slot, "root", lamps.front().first};
    for (const auto& [name, colour] : lamps) {
        ArtColour lit = colour;
        AddRegion(rig, name, size, size, [lit](const ArtCanvas& c) { PaintLamp(c, lit); });
        s.attachments.push_back(Shown(name, name, x, y, size, size));
    }
    return s;
}

const std::vector<std::pair<std::string, ArtColour>> kOpenShutLamps = {{"lamp_shut", kLampWaiting}, {"lamp_open", kLampOn}};

// The four door animations: shut, opening, open, shutting; each bone of `moves` travels between its set-up
// place and that offset, and the lamp shows red while the door is shut or moving, green while it is open.
void DoorAnimations(SkeletonRig& rig, const std::map<std::string, std::pair<double, double>>& moves)
{
    struct Phase {
        const char* name;
        double from, to;
        const char* lamp;
    };
    for (const Phase& phase : {Phase{"idle_close", 0, 0, "lamp_shut"}, Phase{"open", 0, 1, "lamp_shut"},
                               Phase{"idle_open", 1, 1, "lamp_open"}, Phase{"close", 1, 0, "lamp_shut"}}) {
        RigAnimation a{phase.name};
        for (const auto& [bone, offset] : moves)
            a.timelines.push_back(Keys(RigTimeline::Translate, bone,
                                       {{0, offset.first * phase.from, offset.second * phase.from},
                                        {1, offset.first * phase.to, offset.second * phase.to}}));
        a.timelines.push_back(Keys(RigTimeline::Attachment, "lamp", Shows(phase.lamp)));
        rig.animations.push_back(a);
    }
}

// A retractable door: the panel on "Door" where its piece lies (the piece's box in the bone's frame), the
// track it runs along, and the lamp at its housing. Opening moves the panel `travel` pixels along its
// length, off the line it blocks.
SkeletonRig RetractableRig(double axis, double x1, double y1, double x2, double y2, double travel)
{
    SkeletonRig rig;
    rig.bones.push_back({"Door", "root", 0, 0, axis});
    double a = axis * M_PI / 180, dx = std::cos(a), dy = -std::sin(a);
    double length = x2 - x1;
    std::string track = AddRegion(rig, "track", length + travel, 6, [](const ArtCanvas& c) {
        c.Frame(0, 0, c.width, c.height, 2, kMachineFrame);
    });
    double along = x1 + (length + travel) / 2, across = (y1 + y2) / 2;
    rig.slots.push_back({"track", "root", "track", {Shown("track", track, along * dx - across * dy, along * dy + across * dx,
                                                          length + travel, 6, axis)}});
    std::string panel = AddRegion(rig, "panel", length, y2 - y1, PaintPanel);
    rig.slots.push_back({"panel", "Door", "panel", {Shown("panel", panel, (x1 + x2) / 2, (y1 + y2) / 2, length, y2 - y1)}});
    rig.slots.push_back(LampSlot(rig, "lamp", 0, 0, 10, kOpenShutLamps));
    DoorAnimations(rig, {{"Door", {travel * dx, travel * dy}}});
    return rig;
}

// The slide door: the panel on "Door" standing upright across the 128 pixels above the door's point (the
// piece's box in the bone's frame, the bone turned up), sliding 128 pixels right along the door's axis to
// its right place and back; the motor covers on their bones above the two places, their boxes' bottoms 128
// pixels up, where the passage the panel closes has its roof. The lamp is red at the left, green at the
// right.
SkeletonRig SlideDoorRig()
{
    SkeletonRig rig;
    constexpr double kTravel = 128, kCoverUp = 128 + 24;
    rig.bones.push_back({"Door", "root", 0, 0, 90});
    rig.bones.push_back({"Motor_Cover_L", "root", 0, -kCoverUp, 0});
    rig.bones.push_back({"Motor_Cover_R", "root", kTravel, -kCoverUp, 0});
    std::string track = AddRegion(rig, "track", kTravel + 26, 6, [](const ArtCanvas& c) {
        c.Frame(0, 0, c.width, c.height, 2, kMachineFrame);
    });
    rig.slots.push_back({"track", "root", "track", {Shown("track", track, kTravel / 2, -kTravel + 3, kTravel + 26, 6)}});
    std::string cover = AddRegion(rig, "cover", 52, 47, [](const ArtCanvas& c) { PaintFrame(c, kMachineFrame); });
    rig.slots.push_back({"cover_l", "Motor_Cover_L", "cover_l", {Shown("cover_l", cover, 0, 0.5, 52, 47)}});
    rig.slots.push_back({"cover_r", "Motor_Cover_R", "cover_r", {Shown("cover_r", cover, 0, 0.5, 52, 47)}});
    std::string panel = AddRegion(rig, "panel", 132, 26, PaintPanel);
    rig.slots.push_back({"panel", "Door", "panel", {Shown("panel", panel, 56, 1, 132, 26)}});
    rig.slots.push_back(LampSlot(rig, "lamp", kTravel / 2, -kTravel + 14, 10, kOpenShutLamps));
    struct Phase {
        const char* name;
        double from, to;
        const char* lamp;
    };
    for (const Phase& phase : {Phase{"idle_left", 0, 0, "lamp_shut"}, Phase{"idle_right", 1, 1, "lamp_open"},
                               Phase{"move_left", 1, 0, "lamp_shut"}, Phase{"move_right", 0, 1, "lamp_shut"}}) {
        RigAnimation a{phase.name};
        a.timelines.push_back(Keys(RigTimeline::Translate, "Door", {{0, kTravel * phase.from, 0}, {1, kTravel * phase.to, 0}}));
        a.timelines.push_back(Keys(RigTimeline::Attachment, "lamp", Shows(phase.lamp)));
        rig.animations.push_back(a);
    }
    return rig;
}

// The piston door: four leaves closing the 128 pixels along its vertical, two from each end, each on the
// bone its piece follows (the piece's box runs from 7 behind the bone to 31 ahead of it, 10 across);
// opening draws the leaves 64 pixels back into the housings at both ends.
SkeletonRig PistonDoorRig()
{
    SkeletonRig rig;
    struct Leaf {
        const char* bone;
        double y, rotation, travel;
    };
    const Leaf leaves[] = {{"Door_Bottom_L", 57, 90, 64}, {"Door_Top_L", -57, -90, -64}, {"Door_Bottom_R", 27, 90, 64},
                           {"Door_Top_R", -27, -90, -64}};
    std::string housing = AddRegion(rig, "housing", 24, 10, [](const ArtCanvas& c) { PaintFrame(c, kMachineFrame); });
    rig.slots.push_back({"housing_top", "root", "housing_top", {Shown("housing_top", housing, 0, -69, 24, 10)}});
    rig.slots.push_back({"housing_bottom", "root", "housing_bottom", {Shown("housing_bottom", housing, 0, 69, 24, 10)}});
    std::string leafRegion = AddRegion(rig, "leaf", 38, 10, PaintPanel);
    std::map<std::string, std::pair<double, double>> moves;
    for (const Leaf& leaf : leaves) {
        rig.bones.push_back({leaf.bone, "root", 0, leaf.y, leaf.rotation});
        std::string slot = std::string("leaf_") + leaf.bone;
        rig.slots.push_back({slot, leaf.bone, slot, {Shown(slot, leafRegion, 12, 0, 38, 10)}});
        moves[leaf.bone] = {0, leaf.travel};
    }
    rig.slots.push_back(LampSlot(rig, "lamp", 14, 0, 10, kOpenShutLamps));
    DoorAnimations(rig, moves);
    return rig;
}

// A piston: its housing where its body is, and the ram on "Door" where its piece lies (the piece's seven
// points, their tip at the bone, the ram's body running back up into the housing); shut, the ram stands out
// below the housing, `reach` pixels; opening draws it back in.
SkeletonRig PistonRig(double housingLeft, double housingTop, double housingRight, double housingBottom, const Points& ram,
                      double reach)
{
    SkeletonRig rig;
    rig.bones.push_back({"Door", "root", 0, reach, 0});
    double w = housingRight - housingLeft, h = housingBottom - housingTop;
    std::string housing = AddRegion(rig, "housing", w, h, [](const ArtCanvas& c) { PaintFrame(c, kMachineFrame); });
    rig.slots.push_back({"housing", "root", "housing", {Shown("housing", housing, (housingLeft + housingRight) / 2,
                                                              (housingTop + housingBottom) / 2, w, h)}});
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (auto [x, y] : ram) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    double rw = maxX - minX, rh = maxY - minY;
    std::string ramRegion = AddRegion(rig, "ram", rw, rh, [=](const ArtCanvas& c) {
        Points local;
        for (auto [x, y] : ram) local.push_back({x - minX, y - minY});
        c.Polygon(local, kOutline);
        Points inner;
        for (auto [x, y] : local) inner.push_back({x + (x < rw / 2 ? 1.5 : -1.5), y + (y < rh / 2 ? 1.5 : -1.5)});
        c.Polygon(inner, kDoorPanel);
        c.Fill(0, int32_t(rh) - 6, int32_t(rw), int32_t(rh), kDoorStripe);
    });
    rig.slots.push_back({"ram", "Door", "ram", {Shown("ram", ramRegion, (minX + maxX) / 2, (minY + maxY) / 2, rw, rh)}});
    rig.slots.push_back(LampSlot(rig, "lamp", (housingLeft + housingRight) / 2, housingTop + 10, 10, kOpenShutLamps));
    DoorAnimations(rig, {{"Door", {0, -reach}}});
    return rig;
}

// The shield barrier: its emitter base (the barrier's own body), the shield on "Shield_Barrier" where its
// piece lies (the piece's six points in the bone's frame), a post at each end of it, and the facing mark on
// "dir_bone". Up, the shield glows; dropping it fades out, down it is gone, rising it fades in.
SkeletonRig ShieldRig()
{
    SkeletonRig rig;
    rig.bones.push_back({"Shield_Barrier", "root", 0, -64, 90});
    rig.bones.push_back({"dir_bone", "root", 0, -64, 0});
    Points base = {{-6, -36}, {10, -36}, {18, 0}, {-14, 0}};
    std::string baseRegion = AddRegion(rig, "base", 33, 37, [base](const ArtCanvas& c) {
        Points shifted;
        for (auto [x, y] : base) shifted.push_back({x + 14.5, y + 36.5});
        c.Polygon(shifted, kMachineFrame);
    });
    rig.slots.push_back({"base", "root", "base", {Shown("base", baseRegion, 2, -18, 33, 37)}});
    std::string post = AddRegion(rig, "post", 14, 14, [](const ArtCanvas& c) { PaintFrame(c, kMachineFrame); });
    rig.slots.push_back({"post_a", "Shield_Barrier", "post_a", {Shown("post_a", post, -96, 0, 14, 14)}});
    rig.slots.push_back({"post_b", "Shield_Barrier", "post_b", {Shown("post_b", post, 96, 0, 14, 14)}});
    Points shield = {{16, 17}, {-16, 17}, {-56, 9}, {-96, -7}, {96, -7}, {56, 9}};
    std::string glow = AddRegion(rig, "shield", 193, 25, [shield](const ArtCanvas& c) {
        Points shifted;
        for (auto [x, y] : shield) shifted.push_back({x + 96.5, y + 7.5});
        c.Polygon(shifted, {90, 220, 255, 170});
        for (size_t i = 0; i < shifted.size(); ++i) {
            auto [ax, ay] = shifted[i];
            auto [bx, by] = shifted[(i + 1) % shifted.size()];
            c.Line(ax, ay, bx, by, 2, {200, 245, 255, 255});
        }
    });
    rig.slots.push_back({"shield", "Shield_Barrier", "shield", {Shown("shield", glow, 0, 5, 193, 25)}});
    std::string mark = AddRegion(rig, "facing", 16, 8, [](const ArtCanvas& c) {
        c.Polygon({{0, 0}, {16, 4}, {0, 8}}, {200, 245, 255, 255});
    });
    rig.slots.push_back({"facing", "dir_bone", "facing", {Shown("facing", mark, 24, 0, 16, 8)}});
    auto phase = [&](const char* name, const std::string& shown, const std::string& from, const std::string& to) {
        rig.animations.push_back({name,
                                  {Keys(RigTimeline::Attachment, "shield", Shows(shown)), Keys(RigTimeline::Colour, "shield", Tinted(from, to))}});
    };
    phase("on", "shield", kWhite, kWhite);
    phase("turn_off", "shield", kWhite, "ffffff00");
    phase("off", "", kWhite, kWhite);
    phase("turn_on", "shield", "ffffff00", kWhite);
    return rig;
}

// A power cell as the hook carries it and a vault holds it.
void PaintCell(const ArtCanvas& c)
{
    int32_t w = c.width, h = c.height;
    c.Fill(w / 3, 0, w - w / 3, 4, kCellGlow);
    c.Fill(0, 4, w, h, kOutline);
    c.Fill(1, 5, w - 1, h - 1, kCellBody);
    c.Fill(2, h / 2 - 3, w - 2, h / 2 + 3, kCellGlow);
}

// The power vault: a housing with a socket at the point where it takes a cell (24 pixels above its origin);
// empty, the socket is dark and its lamp red; once a cell is in, the cell shows in the socket and the lamp
// is green. The vault is drawn in front of everything, the ship lowering a cell into it among them, so its
// housing is a frame over a see-through body (only its foot is solid): the ship shows through it.
SkeletonRig VaultRig()
{
    SkeletonRig rig;
    std::string housing = AddRegion(rig, "housing", 70, 108, [](const ArtCanvas& c) {
        int32_t w = c.width, h = c.height;
        c.Fill(2, 2, w - 2, h - 2, kVaultGlass);
        c.Frame(0, 0, w, h, 2, kOutline);
        c.Fill(0, h - 18, w, h, kOutline); // the foot it stands on
        c.Fill(2, h - 16, w - 2, h - 2, kMachineFrame);
        c.Fill(22, 0, 24, 38, kOutline); // the socket, open at the top, its walls solid
        c.Fill(46, 0, 48, 38, kOutline);
        c.Fill(22, 36, 48, 38, kOutline);
        c.Fill(24, 0, 46, 36, {25, 27, 34, 60});
        c.Fill(16, 0, 22, 5, kMachineFrame); // the rim about its mouth
        c.Fill(48, 0, 54, 5, kMachineFrame);
    });
    rig.slots.push_back({"housing", "root", "housing", {Shown("housing", housing, 0, 10, 70, 108)}});
    std::string cell = AddRegion(rig, "cell", 18, 34, PaintCell);
    rig.slots.push_back({"cell", "root", "", {Shown("cell", cell, 0, -26, 18, 34)}});
    rig.slots.push_back(LampSlot(rig, "lamp", 0, 40, 16, {{"lamp_empty", kLampWaiting}, {"lamp_powered", kLampOn}}));
    auto phase = [&](const char* name, const std::string& shownCell, const char* lamp) {
        rig.animations.push_back({name, {Keys(RigTimeline::Attachment, "cell", Shows(shownCell)),
                                         Keys(RigTimeline::Attachment, "lamp", Shows(lamp))}});
    };
    phase("idle_off", "", "lamp_empty");
    phase("on", "cell", "lamp_powered");
    phase("idle_on", "cell", "lamp_powered");
    return rig;
}

// The laser trip: its emitter ("Laser") at the top and its receiver ("Reciever") at the bottom of its box,
// and the beam between them, red or blue by its skin; tripped, the beam flashes white; switched off, it is
// gone and the posts go dark.
SkeletonRig LaserRig()
{
    SkeletonRig rig;
    rig.bones.push_back({"Laser", "root", 0, -57, 0});
    rig.bones.push_back({"Reciever", "root", 0, 57, 0});
    std::string post = AddRegion(rig, "post", 20, 14, [](const ArtCanvas& c) { PaintFrame(c, kMachineFrame); });
    rig.slots.push_back({"emitter", "Laser", "emitter", {Shown("emitter", post, 0, 0, 20, 14)}});
    rig.slots.push_back({"receiver", "Reciever", "receiver", {Shown("receiver", post, 0, 0, 20, 14)}});
    auto beam = [&](const char* name, ArtColour colour) {
        AddRegion(rig, name, 6, 100, [colour](const ArtCanvas& c) {
            c.Fill(0, 0, c.width, c.height, Dim(colour, 0.6));
            c.Fill(2, 0, c.width - 2, c.height, colour);
        });
        return Shown("beam", name, 0, 0, 6, 100);
    };
    RigAttachment red = beam("beam_red", {255, 40, 40, 255}), blue = beam("beam_blue", {60, 140, 255, 255});
    rig.slots.push_back({"beam", "root", "beam", {red}});
    rig.skins.push_back({"Red", {{"beam", red}}});
    rig.skins.push_back({"Blue", {{"beam", blue}}});
    rig.animations.push_back({"active", {Keys(RigTimeline::Attachment, "beam", Shows("beam")),
                                         Keys(RigTimeline::Colour, "beam", Tinted(kWhite, kWhite))}});
    rig.animations.push_back({"pulse", {Keys(RigTimeline::Attachment, "beam", Shows("beam")),
                                        Keys(RigTimeline::Colour, "beam", {{0, 0, 0, kWhite}, {0.25, 0, 0, "ffffff40"},
                                                                           {0.5, 0, 0, kWhite}, {0.75, 0, 0, "ffffff40"},
                                                                           {1, 0, 0, kWhite}})}});
    rig.animations.push_back({"dead", {Keys(RigTimeline::Attachment, "beam", Shows("")),
                                       Keys(RigTimeline::Colour, "emitter", Tinted("606060ff", "606060ff")),
                                       Keys(RigTimeline::Colour, "receiver", Tinted("606060ff", "606060ff"))}});
    return rig;
}

// The power node: a pylon on its foot (the node's body), the lamp at its top: green while powered, red while
// it waits for a cell; exploding it flashes, dead it stands dark without a lamp.
SkeletonRig PowerRig()
{
    SkeletonRig rig;
    std::string pylon = AddRegion(rig, "pylon", 36, 35, [](const ArtCanvas& c) {
        c.Polygon({{8, 0}, {28, 0}, {36, 35}, {0, 35}}, kOutline);
        c.Polygon({{9, 1}, {27, 1}, {34.5, 34}, {1.5, 34}}, kMachineFrame);
        c.Fill(0, 29, 36, 35, kOutline);
        c.Fill(1, 30, 35, 34, Dim(kMachineFrame, 1.4));
    });
    rig.slots.push_back({"pylon", "root", "pylon", {Shown("pylon", pylon, 0, -17, 36, 35)}});
    rig.slots.push_back(LampSlot(rig, "lamp", 0, -22, 10, {{"lamp_on", kLampOn}, {"lamp_waiting", kLampWaiting}}));
    auto phase = [&](const char* name, const char* lamp, const char* from, const char* to) {
        rig.animations.push_back({name, {Keys(RigTimeline::Attachment, "lamp", Shows(lamp)),
                                         Keys(RigTimeline::Colour, "pylon", Tinted(from, to))}});
    };
    phase("on", "lamp_on", kWhite, kWhite);
    phase("no_power", "lamp_waiting", kWhite, kWhite);
    phase("off", "lamp_waiting", kWhite, kWhite);
    phase("explode", "", "ffa040ff", "404040ff");
    phase("dead", "", "404040ff", "404040ff");
    return rig;
}

// A dispenser: a low station over its body; on the left of its roof, from its left end to its origin, the
// landing pad: the part of the roof over the landing area the dispenser looks for the ship in, so that a
// ship whose hull touches the pad is served and one beside it is not; on the right the cargo bay, striped,
// where its cargo comes out through a hatch (open while "open" plays); and a lamp that blinks on its second
// track.
SkeletonRig DispenserRig(double left, double top, double right, double bottom)
{
    SkeletonRig rig;
    double w = right - left, h = bottom - top;
    int32_t pad = int32_t(-left); // the origin's column
    std::string station = AddRegion(rig, "station", w, h, [pad](const ArtCanvas& c) {
        PaintFrame(c, kMachineFrame);
        for (int32_t x = pad + 2; x < c.width - 1; ++x) // the cargo bay: yellow and black
            for (int32_t y = 0; y < 6; ++y) c.Put(x, y, ((x + y) / 4) % 2 ? kDoorStripe : kOutline);
        c.Fill(0, 0, pad, 8, kOutline); // the pad: a dark deck edged in green, its lights along it
        c.Fill(1, 2, pad - 1, 8, {55, 60, 70, 255});
        c.Fill(0, 0, pad, 2, kLampOn);
        c.Fill(pad - 2, 0, pad, 8, kLampOn);
        for (int32_t x = 3; x < pad - 3; x += 6) c.Fill(x, 4, x + 2, 6, kLampOn);
    });
    rig.slots.push_back({"station", "root", "station", {Shown("station", station, (left + right) / 2, (top + bottom) / 2, w, h)}});
    std::string shut = AddRegion(rig, "hatch_shut", 32, 4, [](const ArtCanvas& c) { PaintFrame(c, kDoorStripe); });
    std::string open = AddRegion(rig, "hatch_open", 32, 4, [](const ArtCanvas& c) { PaintFrame(c, kOutline); });
    rig.slots.push_back({"hatch", "root", "hatch_shut", {Shown("hatch_shut", shut, 32, top + 2, 32, 4),
                                                          Shown("hatch_open", open, 32, top + 2, 32, 4)}});
    rig.slots.push_back(LampSlot(rig, "lamp", left + 8, top + 10, 8, {{"lamp_lit", kLampOn}, {"lamp_dark", kLampOff}}));
    rig.animations.push_back({"idle", {Keys(RigTimeline::Attachment, "hatch", Shows("hatch_shut"))}});
    rig.animations.push_back({"open", {Keys(RigTimeline::Attachment, "hatch", Shows("hatch_open"))}});
    rig.animations.push_back({"close", {Keys(RigTimeline::Attachment, "hatch", Shows("hatch_shut"))}});
    rig.animations.push_back({"blink_on", {Keys(RigTimeline::Attachment, "lamp", Shows("lamp_lit"))}});
    rig.animations.push_back({"blink_off", {Keys(RigTimeline::Attachment, "lamp", Shows("lamp_dark"))}});
    return rig;
}

// The title screen's console: a dark panel in a steel frame over the sprite's frame, and on its "Title" slot
// (which the title hides once it is confirmed and the menu comes on) the game's name and what the title waits
// for.
SkeletonRig ConsoleRig(const SkeletonNames& names, ArtFonts fonts)
{
    SkeletonRig rig;
    double w = names.width, h = names.height;
    std::string panel = AddRegion(rig, "panel", std::min(w, 512.0), std::min(h, 512.0), [](const ArtCanvas& c) {
        c.Fill(0, 0, c.width, c.height, {14, 18, 30, 220});
        c.Frame(0, 0, c.width, c.height, 3, {120, 130, 150, 255});
    });
    // The title stands at the view's top edge, its origin 111 rows below the top of its frame: the panel
    // fills the frame from the origin's row down, so that it shows whole in the view.
    double below = h - names.originY;
    rig.slots.push_back({"panel", "root", "panel", {Shown("panel", panel, w / 2 - names.originX, below / 2, w, below)}});
    const datafile::FontImage* font = fonts.button ? fonts.button : fonts.label;
    std::string title = AddRegion(rig, "title", 600, 150, [font](const ArtCanvas& c) {
        if (!font) return;
        auto centred = [&](const std::string& words, int32_t y, int32_t scale, ArtColour colour) {
            c.Text((c.width - ArtCanvas_TextWidth(words, *font) * scale) / 2, y, words, *font, colour, scale);
        };
        centred("REZUZAD VEXA", 10, 3, {250, 200, 40, 255});
        centred("Click to start", 90, 2, {235, 235, 235, 255});
    });
    // Above the main menu's rows (from 167 down), which come on where the title was.
    rig.slots.push_back({"Title", "root", "Title", {Shown("Title", title, 0, 80, 600, 150)}});
    return rig;
}

// The after-action report: a panel at the map's right edge (its origin) that slides out to the left as it
// opens, over the place its text is drawn (from 363 to 55 pixels left of the origin, from 208 above it),
// and back as it closes, leaving the strip left of the origin in view; its button ("Button", the hit box's
// top left corner) rides on it, on that strip. Switched off, it is dimmed.
SkeletonRig ReportRig(const SkeletonNames& names, ArtFonts fonts)
{
    SkeletonRig rig;
    double w = names.width, h = names.height;
    constexpr double kSlide = 300, kButtonW = 58, kButtonH = 66;
    rig.bones.push_back({"Panel", "root", 0, 0});
    rig.bones.push_back({"Button", "Panel", -80, 60});
    std::string panel = AddRegion(rig, "panel", 256, 256, [](const ArtCanvas& c) {
        c.Fill(0, 0, c.width, c.height, {14, 18, 30, 230});
        c.Frame(0, 0, c.width, c.height, 2, {120, 130, 150, 255});
    });
    rig.slots.push_back({"panel", "Panel", "panel", {Shown("panel", panel, w / 2 - names.originX, h / 2 - names.originY, w, h)}});
    const datafile::FontImage* font = fonts.label ? fonts.label : fonts.button;
    std::string button = AddRegion(rig, "button", kButtonW, kButtonH, [font](const ArtCanvas& c) {
        PaintFrame(c, {60, 70, 90, 255});
        if (font) c.Text((c.width - ArtCanvas_TextWidth("Report", *font)) / 2, c.height / 2 - 6, "Report", *font, {235, 235, 235, 255});
    });
    rig.slots.push_back({"button", "Button", "button", {Shown("button", button, kButtonW / 2, kButtonH / 2, kButtonW, kButtonH)}});
    auto phase = [&](const char* name, double from, double to, const char* colour) {
        rig.animations.push_back({name, {Keys(RigTimeline::Translate, "Panel", {{0, -kSlide * from, 0}, {1, -kSlide * to, 0}}),
                                         Keys(RigTimeline::Colour, "panel", Shows(colour)),
                                         Keys(RigTimeline::Colour, "button", Shows(colour))}});
    };
    phase("Off", 0, 0, "606060ff");
    for (const char* suffix : {"", "_gp"}) {
        phase(("idle_close" + std::string(suffix)).c_str(), 0, 0, kWhite);
        phase(("open" + std::string(suffix)).c_str(), 0, 1, kWhite);
        phase(("idle_open" + std::string(suffix)).c_str(), 1, 1, kWhite);
        phase(("close" + std::string(suffix)).c_str(), 1, 0, kWhite);
    }
    return rig;
}

// The hangar's objective list: a dark panel hanging from the top of the screen with its button at its
// foot (on "Button", whose place is the button's hit box), which slides down 200 pixels to open, over the
// place its code writes the objectives (from 126 pixels below its origin), so that they stand on it.
SkeletonRig ObjectiveListRig(const SkeletonNames& names, ArtFonts fonts)
{
    SkeletonRig rig;
    double w = names.width, h = names.height, foot = h - names.originY; // the panel's foot below its origin
    constexpr double kSlide = 200, kButtonW = 164, kButtonH = 30;
    rig.bones.push_back({"Panel", "root", 0, 0});
    rig.bones.push_back({"Button", "Panel", -kButtonW / 2, foot - kButtonH - 3});
    std::string panel = AddRegion(rig, "panel", 256, 256, [](const ArtCanvas& c) {
        c.Fill(0, 0, c.width, c.height, {18, 20, 24, 240});
        c.Frame(0, 0, c.width, c.height, 2, {120, 130, 150, 255});
    });
    rig.slots.push_back({"panel", "Panel", "panel", {Shown("panel", panel, w / 2 - names.originX, foot - h / 2, w, h)}});
    const datafile::FontImage* font = fonts.button ? fonts.button : fonts.label;
    std::string button = AddRegion(rig, "button", kButtonW, kButtonH, [font](const ArtCanvas& c) {
        c.Fill(0, 0, c.width, c.height, {30, 90, 170, 255});
        c.Frame(0, 0, c.width, c.height, 2, {230, 230, 230, 255});
        if (font) c.Text((c.width - ArtCanvas_TextWidth("Objectives", *font)) / 2, (c.height - ArtCanvas_TextHeight(*font)) / 2,
                         "Objectives", *font, {235, 235, 235, 255});
    });
    rig.slots.push_back({"button", "Button", "button", {Shown("button", button, kButtonW / 2, kButtonH / 2, kButtonW, kButtonH)}});
    auto phase = [&](const std::string& name, double from, double to) {
        rig.animations.push_back({name, {Keys(RigTimeline::Translate, "Panel", {{0, 0, kSlide * from}, {1, 0, kSlide * to}})}});
    };
    for (const char* suffix : {"", "_gp"}) {
        phase(std::string("idle_close") + suffix, 0, 0);
        phase(std::string("open") + suffix, 0, 1);
        phase(std::string("idle_open") + suffix, 1, 1);
        phase(std::string("close") + suffix, 1, 0);
    }
    return rig;
}

// The hangar behind its panels: a dark bay, and on its lift (slot "ship", an attachment for each ship
// number) the ship, which the lift lowers out of sight ("ship_down", fading out) and raises again.
SkeletonRig HangarRig(const SkeletonNames& names)
{
    SkeletonRig rig;
    double w = names.width, h = names.height;
    std::string bay = AddRegion(rig, "bay", 256, 256, [](const ArtCanvas& c) {
        // A neutral grey, not a blue: the hangar's buttons are its blue faces.
        c.Fill(0, 0, c.width, c.height, {28, 29, 31, 255});
        for (int32_t x = 32; x < c.width; x += 64) c.Fill(x, 0, x + 2, c.height, {38, 39, 42, 255});
    });
    rig.slots.push_back({"bay", "root", "bay", {Shown("bay", bay, w / 2 - names.originX, h / 2 - names.originY, w, h)}});
    std::string ship = AddRegion(rig, "ship", 120, 100, [](const ArtCanvas& c) {
        Points hull = {{60, 2}, {116, 64}, {98, 96}, {22, 96}, {4, 64}};
        c.Polygon(hull, kShipHullEdge);
        Points inner;
        for (auto [x, y] : hull) inner.push_back({60 + (x - 60) * 0.9, 52 + (y - 52) * 0.9});
        c.Polygon(inner, kShipHull);
        c.Polygon({{60, 6}, {74, 24}, {46, 24}}, kShipNose);
    });
    RigSlot lift{"ship", "root", "0"};
    for (int n = 0; n < 8; ++n) lift.attachments.push_back(Shown(std::to_string(n), ship, 658, 380, 120, 100));
    rig.slots.push_back(lift);
    rig.animations.push_back({"ship_idle", {Keys(RigTimeline::Colour, "ship", Tinted(kWhite, kWhite))}});
    rig.animations.push_back({"ship_down", {Keys(RigTimeline::Colour, "ship", Tinted(kWhite, "ffffff00"))}});
    rig.animations.push_back({"ship_up", {Keys(RigTimeline::Colour, "ship", Tinted("ffffff00", kWhite))}});
    return rig;
}

// The width of the body at height y (the span of its edges' crossings), or 0.
std::pair<double, double> SpanAt(const Points& body, double y)
{
    double lo = 1e9, hi = -1e9;
    for (size_t i = 0, j = body.size() - 1; i < body.size(); j = i++) {
        auto [ax, ay] = body[j];
        auto [bx, by] = body[i];
        if ((ay <= y && by >= y) || (by <= y && ay >= y)) {
            double x = std::fabs(by - ay) < 1e-9 ? std::min(ax, bx) : ax + (bx - ax) * (y - ay) / (by - ay);
            double x2 = std::fabs(by - ay) < 1e-9 ? std::max(ax, bx) : x;
            lo = std::min(lo, std::min(x, x2));
            hi = std::max(hi, std::max(x, x2));
        }
    }
    return lo <= hi ? std::pair{lo, hi} : std::pair{0.0, 0.0};
}

// A ship: its hull over its body, the nose yellow at the front (the body's top, the way its thrust pushes),
// its three exhausts along the back and its four turrets across the rear half, where their barrels cannot
// reach the nose; the shield skin adds a bubble round it, and "dead" fades the hull out.
SkeletonRig ShipRig(const SkeletonNames& names)
{
    Points body = names.body;
    if (body.size() < 3) {
        double w = names.width / 2.0, h = names.height / 2.0;
        body = {{0, -h}, {w, h}, {-w, h}};
    }
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (auto [x, y] : body) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    double w = maxX - minX + 2, h = maxY - minY + 2, nose = std::max(6.0, (maxY - minY) * 0.3);
    SkeletonRig rig;
    double engineY = maxY - 2, turretY = std::min(maxY - 4, minY + 27);
    auto [eLo, eHi] = SpanAt(body, engineY);
    auto [tLo, tHi] = SpanAt(body, turretY);
    const double engineAt[] = {0.25, 0.5, 0.75}, turretAt[] = {0.15, 0.38, 0.62, 0.85};
    Points engines;
    for (int i = 0; i < 3; ++i) {
        double x = eLo + (eHi - eLo) * engineAt[i];
        rig.bones.push_back({"Engine" + std::to_string(i), "root", x, engineY});
        engines.push_back({x, engineY});
    }
    for (int i = 0; i < 4; ++i) rig.bones.push_back({"Turret" + std::to_string(i), "root", tLo + (tHi - tLo) * turretAt[i], turretY});
    std::string hull = AddRegion(rig, "hull", w, h, [=](const ArtCanvas& c) {
        Points local;
        for (auto [x, y] : body) local.push_back({x - minX + 1, y - minY + 1});
        c.Polygon(local, kShipHullEdge);
        Points inner;
        double cx = (maxX + minX) / 2 - minX + 1, cy = (maxY + minY) / 2 - minY + 1;
        for (auto [x, y] : local) {
            double dx = x - cx, dy = y - cy, d = std::max(1.0, std::hypot(dx, dy));
            inner.push_back({x - dx / d * 1.5, y - dy / d * 1.5});
        }
        c.Polygon(inner, kShipHull);
        // The nose: the hull's front part, up to `nose` pixels behind its tip.
        for (int32_t y = 0; y < int32_t(std::ceil(nose)); ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                uint8_t* p = &c.base[(size_t(y) * size_t(c.stride) + size_t(x)) * 4];
                if (p[3] > 0) c.Put(x, y, kShipNose);
            }
        for (auto [ex, ey] : engines) c.Fill(int32_t(ex - minX + 1) - 2, int32_t(ey - minY + 1) - 1, int32_t(ex - minX + 1) + 2, c.height, kShipEngine);
    });
    rig.slots.push_back({"hull", "root", "hull", {Shown("hull", hull, (minX + maxX) / 2, (minY + maxY) / 2, w, h)}});
    double r = std::max({-minX, maxX, -minY, maxY}) + 4;
    std::string none = AddRegion(rig, "bubble_none", 1, 1, [](const ArtCanvas&) {});
    std::string bubble = AddRegion(rig, "bubble", 2 * r, 2 * r, [r](const ArtCanvas& c) {
        c.Disc(r, r, r, {90, 200, 255, 60});
        c.Ring(r, r, r - 2, r, {160, 230, 255, 200});
    });
    RigAttachment hidden = Shown("bubble", none, 0, 0, 1, 1), shown = Shown("bubble", bubble, 0, 0, 2 * r, 2 * r);
    rig.slots.push_back({"shield", "root", "bubble", {hidden}});
    for (const std::string& skin : names.skins)
        if (skin != "default") rig.skins.push_back({skin, skin == "shield" ? std::vector<std::pair<std::string, RigAttachment>>{{"shield", shown}}
                                                                          : std::vector<std::pair<std::string, RigAttachment>>{}});
    rig.animations.push_back({"alive", {}});
    rig.animations.push_back({"dead", {Keys(RigTimeline::Colour, "hull", Tinted(kWhite, "40404000"))}});
    return rig;
}

bool IsShip(const SkeletonNames& names)
{
    auto has = [&](const char* bone) { return std::find(names.bones.begin(), names.bones.end(), bone) != names.bones.end(); };
    return has("Engine0") && has("Turret0") &&
           std::find(names.animations.begin(), names.animations.end(), "alive") != names.animations.end();
}

} // namespace

bool SkeletonRigs_Of(const SkeletonNames& names, ArtFonts fonts, SkeletonRig* rig)
{
    const std::string& s = names.sprite;
    if (IsShip(names)) *rig = ShipRig(names);
    // The pieces: the retractable doors' obj_Anim_Door_Col_Large (-10, -12)-(122, 14), the trap door's
    // obj_Anim_Col_Trap_Door (0, 0)-(128, 27); the Left door and the trap door lie along their angle + 180.
    else if (s == "spr_Retractable_Door") *rig = RetractableRig(0, -10, -12, 122, 14, 132);
    else if (s == "spr_Retractable_Door_Left") *rig = RetractableRig(180, -10, -12, 122, 14, 132);
    else if (s == "spr_Trapdoor") *rig = RetractableRig(180, 0, 0, 128, 27, 112);
    else if (s == "spr_Piston_Door") *rig = PistonDoorRig();
    else if (s == "spr_Slide_Door") *rig = SlideDoorRig();
    // The pistons' housings and rams: obj_Anim_Col_Piston_Large and obj_Anim_Col_Piston_Thin.
    else if (s == "spr_Piston")
        *rig = PistonRig(-31, -128, 32, 1, {{8, -128}, {32, -32}, {32, -10}, {0, 0}, {-32, -10}, {-32, -32}, {-8, -128}}, 128);
    else if (s == "spr_Piston_Tall_Thin")
        *rig = PistonRig(0, -158, 32, 2, {{8, -192}, {14, -48}, {14, -8}, {0, 0}, {-14, -8}, {-14, -48}, {-8, -192}}, 192);
    else if (s == "spr_Barrier_Shield") *rig = ShieldRig();
    else if (s == "spr_Power_Vault") *rig = VaultRig();
    else if (s == "spr_Laser_Trip") *rig = LaserRig();
    else if (s == "spr_Power") *rig = PowerRig();
    else if (s == "spr_Start_Console_New") *rig = ConsoleRig(names, fonts);
    else if (s == "spr_Report") *rig = ReportRig(names, fonts);
    else if (s == "spr_Objective_List") *rig = ObjectiveListRig(names, fonts);
    else if (s == "spr_Main_Screen_Back") *rig = HangarRig(names);
    // The dispensers' bodies: (-27, -41)-(63, 1) and (-31, -42)-(63, 0).
    else if (s == "spr_Objective_Power_Dispenser") *rig = DispenserRig(-27, -41, 63, 1);
    else if (s == "spr_Objective_Uranium_Dispenser") *rig = DispenserRig(-31, -42, 63, 0);
    else return false;
    // The names the catalogue lists and the rig leaves out are kept, unmoving or empty, for the code that asks
    // for them.
    for (const std::string& entry : names.slots) {
        std::string slot = entry.substr(0, entry.find(':'));
        if (std::none_of(rig->slots.begin(), rig->slots.end(), [&](const RigSlot& r) { return r.name == slot; }))
            rig->slots.push_back({slot});
    }
    for (const std::string& bone : names.bones)
        if (bone != "root" && std::none_of(rig->bones.begin(), rig->bones.end(), [&](const RigBone& b) { return b.name == bone; }))
            rig->bones.push_back({bone});
    for (const std::string& animation : names.animations)
        if (std::none_of(rig->animations.begin(), rig->animations.end(), [&](const RigAnimation& a) { return a.name == animation; }))
            rig->animations.push_back({animation});
    for (const std::string& skin : names.skins)
        if (skin != "default" && std::none_of(rig->skins.begin(), rig->skins.end(), [&](const auto& k) { return k.first == skin; }))
            rig->skins.push_back({skin, {}});
    // The catalogue's order of animations: the first is the one a skeleton starts with.
    std::vector<RigAnimation> ordered;
    for (const std::string& animation : names.animations)
        for (const RigAnimation& a : rig->animations)
            if (a.name == animation) ordered.push_back(a);
    rig->animations = ordered;
    return true;
}

} // namespace gamedata
