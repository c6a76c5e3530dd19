// The authored art that shows the world as the game's code uses it: painted sprites that show each state
// their frames stand for, the walls' tiles over the invisible solid bodies of the rooms, the markers over
// the boxes of their objective zones, and the ships' rigs with their noses ahead of the way they thrust.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/datafile/FontArt.h"
#include "tools/gamedata/ArtPalette.h"
#include "tools/gamedata/ArtShapes.h"
#include "tools/gamedata/CatalogueRows.h"
#include "tools/gamedata/PlaceholderArt.h"
#include "tools/gamedata/SkeletonArt.h"
#include "tools/gamedata/WallTiles.h"
#include "tools/gamedata/ZoneMarkers.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"

using namespace gamedata;

namespace {

// A painted sprite's frame on its own, with its origin at the given place.
std::vector<uint8_t> PaintedFrame(const char* sprite, int32_t width, int32_t height, int32_t frame, int32_t frames,
                                  int32_t originX = 0, int32_t originY = 0)
{
    ArtImage image{sprite, width, height};
    image.look = ArtLook::Painted;
    image.frame = frame;
    image.frames = frames;
    image.originX = originX;
    image.originY = originY;
    return PlaceholderArt_Image(image);
}

int CountColour(const std::vector<uint8_t>& rgba, ArtColour c, int tolerance = 8)
{
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] > 0 && std::abs(rgba[i] - c.r) <= tolerance && std::abs(rgba[i + 1] - c.g) <= tolerance &&
            std::abs(rgba[i + 2] - c.b) <= tolerance)
            ++n;
    return n;
}

const assettools::AssetTable kWallObjects = assettools::AssetTable_Parse(
    "index\tname\tsprite\tvisible\tsolid\tphysics\tsensor\tshape\tshape_points\n"
    "0\tobj_Wall\t-\t0\t1\t1\t0\tbox\t-32,-32;32,32\n"
    "1\tobj_Round\t-\t0\t1\t1\t0\tcircle\t0,0;16,0\n"
    "2\tobj_Seen\t-\t1\t1\t1\t0\tbox\t-32,-32;32,32\n"
    "3\tobj_Zone\t-\t0\t0\t1\t1\tbox\t-32,-32;32,32\n",
    "objects.tsv");
const assettools::AssetTable kWallRooms = assettools::AssetTable_Parse("index\tname\n0\trm_A\n", "rooms.tsv");
const assettools::AssetTable kWallPlaced = assettools::AssetTable_Parse(
    "room\tid\tobject\tx\ty\tscale_x\tscale_y\trotation\n"
    "rm_A\t-\tobj_Wall\t256\t32\t8\t1\t-\n"
    "rm_A\t-\tobj_Round\t400\t400\t2\t2\t-\n"
    "rm_A\t-\tobj_Seen\t100\t100\t-\t-\t-\n"
    "rm_A\t-\tobj_Zone\t100\t300\t-\t-\t-\n",
    "room_instances.tsv");
// Two slabs side by side (0..128 and 128..256 by 0..64), a block under the first touching its floor
// (32..96 by 64..128), and a round rock whose left half lies in the second slab.
const assettools::AssetTable kSeamPlaced = assettools::AssetTable_Parse(
    "room\tid\tobject\tx\ty\tscale_x\tscale_y\trotation\n"
    "rm_A\t-\tobj_Wall\t64\t32\t2\t1\t-\n"
    "rm_A\t-\tobj_Wall\t192\t32\t2\t1\t-\n"
    "rm_A\t-\tobj_Wall\t64\t96\t1\t1\t-\n"
    "rm_A\t-\tobj_Round\t256\t32\t2\t2\t-\n",
    "room_instances.tsv");

void Index(KindRows& kind, const assettools::AssetTable* table)
{
    kind.table = table;
    for (const assettools::AssetRow& row : table->rows) {
        int32_t index = Cell_Int(table->Cell(row, "index"), 0);
        kind.byIndex.resize(std::max(kind.byIndex.size(), size_t(index) + 1), nullptr);
        kind.byIndex[size_t(index)] = &row;
        kind.indexOf.emplace(std::string(table->Cell(row, "name")), index);
    }
}

Catalogue WallCatalogue(const assettools::AssetTable* placed = &kWallPlaced)
{
    Catalogue c;
    Index(c.objects, &kWallObjects);
    Index(c.rooms, &kWallRooms);
    c.placements = placed;
    return c;
}

// A skeleton sprite's catalogue names, as the data builder reads them.
SkeletonNames SkeletonNamesOf(const Catalogue& catalogue, const char* sprite)
{
    const assettools::AssetRow& art = *catalogue.sprites.byIndex[size_t(catalogue.sprites.Find(sprite))];
    SkeletonNames names;
    names.sprite = sprite;
    names.width = catalogue.sprites.Int(art, "width", 32);
    names.height = catalogue.sprites.Int(art, "height", 32);
    names.originX = catalogue.sprites.Int(art, "origin_x", 0);
    names.originY = catalogue.sprites.Int(art, "origin_y", 0);
    for (std::string cell : {"bones", "slots", "skins", "animations"})
        for (const std::string& name : Cell_Split(catalogue.sprites.Cell(art, cell), ';'))
            if (name != "-") {
                if (cell == "bones") names.bones.push_back(name);
                if (cell == "slots") names.slots.push_back(name);
                if (cell == "skins") names.skins.push_back(name);
                if (cell == "animations") names.animations.push_back(name);
            }
    return names;
}

struct Box {
    double left, top, right, bottom;
};

// Where a slot's attachment lies at the end of an animation: its bone's set-up place (and its parents'),
// moved by the animation's last translate key of each; none for an unknown animation.
Box PlacedAt(const SkeletonRig& rig, const std::string& slotName, const std::string& animation)
{
    const RigAnimation* played = nullptr;
    for (const RigAnimation& a : rig.animations)
        if (a.name == animation) played = &a;
    auto offset = [&](const std::string& bone) {
        std::pair<double, double> moved{0, 0};
        if (played)
            for (const RigTimeline& t : played->timelines)
                if (t.kind == RigTimeline::Translate && t.target == bone && !t.keys.empty()) moved = {t.keys.back().x, t.keys.back().y};
        return moved;
    };
    const RigSlot* slot = nullptr;
    for (const RigSlot& s : rig.slots)
        if (s.name == slotName) slot = &s;
    if (!slot || slot->attachments.empty()) return {0, 0, 0, 0};
    const RigAttachment& a = slot->attachments.front();
    double x = a.x, y = a.y;
    for (std::string bone = slot->bone; bone != "root";) {
        const RigBone* found = nullptr;
        for (const RigBone& b : rig.bones)
            if (b.name == bone) found = &b;
        if (!found) break;
        auto [dx, dy] = offset(bone);
        x += found->x + dx, y += found->y + dy;
        bone = found->parent;
    }
    return {x - a.width / 2, y - a.height / 2, x + a.width / 2, y + a.height / 2};
}

// The zones as the catalogue gives them: the touch zone's 32 x 32 sprite about its middle, the stop zone's
// sprite without a size, the drop-off without a sprite; and a trigger, which no marker shows.
const assettools::AssetTable kZoneObjects = assettools::AssetTable_Parse(
    "index\tname\tsprite\tmask\n"
    "0\tobj_Objective_Touch\tspr_Objective_Touch\t-\n"
    "1\tobj_APC_Complete\tspr_APC_Mission_Complete\t-\n"
    "2\tobj_APC_Drop_Off\t-\t-\n"
    "3\tobj_Trigger_On\tspr_Trigger_On\t-\n"
    "4\tobj_Trigger_Off\tspr_Trigger_Off\t-\n",
    "objects.tsv");
const assettools::AssetTable kZoneSprites = assettools::AssetTable_Parse(
    "index\tname\twidth\theight\torigin_x\torigin_y\n"
    "0\tspr_Objective_Touch\t32\t32\t16\t16\n"
    "1\tspr_APC_Mission_Complete\t-\t-\t-\t-\n"
    "2\tspr_Trigger_On\t32\t32\t0\t0\n"
    "3\tspr_Trigger_Off\t32\t32\t16\t16\n",
    "sprites.tsv");
const assettools::AssetTable kZoneRooms = assettools::AssetTable_Parse("index\tname\n0\trm_A\n1\trm_B\n2\trm_Cer_3_c\n", "rooms.tsv");
const assettools::AssetTable kZonePlaced = assettools::AssetTable_Parse(
    "room\tid\tobject\tx\ty\tscale_x\tscale_y\trotation\n"
    "rm_A\t-\tobj_Objective_Touch\t300\t200\t2\t1\t-\n"
    "rm_A\t-\tobj_Trigger_On\t50\t50\t-\t-\t-\n"
    "rm_B\t-\tobj_APC_Complete\t500\t300\t-\t-\t-\n"
    "rm_B\t-\tobj_APC_Drop_Off\t700\t400\t-\t-\t-\n"
    "rm_B\t-\tobj_Objective_Touch\t100\t100\t1\t6\t45\n"
    "rm_Cer_3_c\t117291\tobj_Trigger_Off\t672\t2944\t-\t-\t-\n"
    "rm_Cer_3_c\t117460\tobj_Trigger_Off\t1935\t2218\t-\t-\t-\n",
    "room_instances.tsv");

Catalogue ZoneCatalogue()
{
    Catalogue c;
    Index(c.objects, &kZoneObjects);
    Index(c.sprites, &kZoneSprites);
    Index(c.rooms, &kZoneRooms);
    c.placements = &kZonePlaced;
    return c;
}

// The box a rig's set-up pose covers: every slot's shown region, placed on its bone (the bounds box left out).
struct Extent {
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
};

Extent SetUpBounds(const SkeletonRig& rig)
{
    struct Frame {
        double x = 0, y = 0, angle = 0; // degrees, counter-clockwise on the screen
    };
    auto turn = [](double x, double y, double degrees) {
        double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        return std::pair<double, double>{x * c + y * s, -x * s + y * c};
    };
    std::function<Frame(const std::string&)> world = [&](const std::string& name) -> Frame {
        for (const RigBone& bone : rig.bones)
            if (bone.name == name) {
                Frame parent = world(bone.parent);
                auto [x, y] = turn(bone.x, bone.y, parent.angle);
                return {parent.x + x, parent.y + y, parent.angle + bone.rotation};
            }
        return {};
    };
    Extent e;
    for (const RigSlot& slot : rig.slots)
        for (const RigAttachment& a : slot.attachments) {
            if (a.name != slot.attachment || !a.box.empty() || a.region.empty()) continue;
            Frame bone = world(slot.bone);
            for (double cx : {-a.width / 2, a.width / 2})
                for (double cy : {-a.height / 2, a.height / 2}) {
                    auto [ax, ay] = turn(cx, cy, a.rotation);
                    auto [bx, by] = turn(a.x + ax, a.y + ay, bone.angle);
                    double x = bone.x + bx, y = bone.y + by;
                    e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y)};
                }
        }
    return e;
}

// The box of an object's body in its own pixels: a circle (its centre the negated first point, its radius
// the second point's x) or the points' bounds.
Extent BodyBounds(const Catalogue& catalogue, const assettools::AssetRow& object)
{
    std::vector<std::pair<double, double>> points;
    for (const std::string& pair : Cell_Split(catalogue.objects.Cell(object, "shape_points"), ';')) {
        std::vector<std::string> xy = Cell_Split(pair, ',');
        if (xy.size() == 2) points.emplace_back(Cell_Real(xy[0], 0), Cell_Real(xy[1], 0));
    }
    Extent e;
    if (points.size() < 2) return e;
    if (catalogue.objects.Cell(object, "shape") == "circle") {
        double cx = -points[0].first, cy = -points[0].second, r = points[1].first;
        return {cx - r, cy - r, cx + r, cy + r};
    }
    for (auto [x, y] : points) e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y)};
    return e;
}

} // namespace

// The title and the after-action report where their code places them: the title's panel, at the top of
// the 1280 x 720 view with its origin at (640, 0), shows whole in the view; the report's panel, at the
// map's right edge, covers the place its text is drawn (from 363 to 55 pixels left of it, from 208 above
// it) whenever the text shows, and its button lies on it and in the room in every pose.
TEST(AuthoredArt, TheTitleAndReportPanelsLieWhereTheirCodeDrawsOnThem)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Catalogue catalogue = Catalogue_Of(loaded);
    SkeletonRig title = SkeletonArt_Rig(SkeletonNamesOf(catalogue, "spr_Start_Console_New"));
    Box console = PlacedAt(title, "panel", "screen1");
    EXPECT_GE(console.top, 0);
    EXPECT_LE(console.bottom, 720);
    EXPECT_GE(console.left, -640);
    EXPECT_LE(console.right, 640);

    SkeletonNames reportNames = SkeletonNamesOf(catalogue, "spr_Report");
    SkeletonRig report = SkeletonArt_Rig(reportNames);
    const Box text{-363, -208, -55, -208 + 160};
    for (const std::string& animation : reportNames.animations) {
        SCOPED_TRACE(animation);
        Box panel = PlacedAt(report, "panel", animation), button = PlacedAt(report, "button", animation);
        bool open = animation.find("open") != std::string::npos;
        if (open) {
            EXPECT_LE(panel.left, text.left);
            EXPECT_GE(panel.right, text.right);
            EXPECT_LE(panel.top, text.top);
            EXPECT_GE(panel.bottom, text.bottom);
        } else {
            EXPECT_GE(panel.left, -reportNames.originX - 1); // closed: at the edge, the strip in view
        }
        EXPECT_NEAR(button.right - button.left, 58, 1e-6);
        EXPECT_NEAR(button.bottom - button.top, 66, 1e-6);
        EXPECT_LE(button.right, 0);
        EXPECT_GE(button.left, panel.left);
        // Open, it lies below the text.
        if (open) {
            EXPECT_GE(button.top, text.bottom);
        }
    }
}

// Each state a painted sprite's frames stand for looks different: a barricade whole and broken, a lamp lit
// and dark, a region that can be captured and one the fleet holds; a shot-down target's wreck has none of
// the target's red and white rings, and both fly (a jet under the plate's place).
TEST(AuthoredArt, PaintedFramesShowTheStatesTheirCodeGivesThem)
{
    std::vector<uint8_t> whole = PaintedFrame("spr_Barricade_2", 146, 32, 0, 4, 73, 16),
                         broken = PaintedFrame("spr_Barricade_2", 146, 32, 3, 4, 73, 16);
    EXPECT_GT(CountColour(whole, kDoorStripe), 200);
    EXPECT_EQ(CountColour(broken, kDoorStripe), 0);
    EXPECT_GT(CountColour(broken, kMachineFrame), 200); // the end posts stand
    EXPECT_NE(PaintedFrame("spr_Light_Blink_Red", 8, 8, 0, 4), PaintedFrame("spr_Light_Blink_Red", 8, 8, 2, 4));
    std::vector<uint8_t> held = PaintedFrame("spr_Reg_Cer_2", 32, 32, 0, 2), open = PaintedFrame("spr_Reg_Cer_2", 32, 32, 1, 2);
    EXPECT_GT(open[4 * (16 * 32 + 16)], 200); // red, as the map's tutorial says of a region to capture
    EXPECT_GT(held[4 * (16 * 32 + 16) + 1], 150);
    // A practice target flies: its rings over a hover pod whose jet blows below the plate, and its wreck
    // stays aloft on the same pod, the jet guttering, with none of the rings.
    std::vector<uint8_t> target = PaintedFrame("spr_RoundTarget_Small", 32, 48, 0, 1, 16, 16),
                         stand = PaintedFrame("spr_Target_DeadBlue_Small", 32, 48, 0, 1, 16, 16);
    EXPECT_GT(CountColour(target, kTargetRed), 100);
    EXPECT_GT(CountColour(target, kTargetWhite), 100);
    EXPECT_EQ(CountColour(stand, kTargetWhite), 0);
    EXPECT_LT(CountColour(stand, kTargetRed), 10);
    auto jetBelowPlate = [](const std::vector<uint8_t>& rgba, ArtColour jet) {
        int below = 0;
        for (int y = 33; y < 48; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint8_t* p = &rgba[size_t(y * 32 + x) * 4];
                below += p[3] && std::abs(p[0] - jet.r) < 8 && std::abs(p[1] - jet.g) < 8 && std::abs(p[2] - jet.b) < 8;
            }
        return below;
    };
    EXPECT_GT(jetBelowPlate(target, kHoverJet), 20);
    EXPECT_GT(jetBelowPlate(stand, kHoverJetGuttering), 5);
}

// The panels the code writes on are dark and all but opaque inside their frames, so that the map or the
// level under them does not show through the words: the map's pop-ups, the pause panel and the hangar's
// ship panel; the ship panel names its four rows of pips over them (text where each name goes, none
// between).
TEST(AuthoredArt, PanelsTheCodeWritesOnAreFilled)
{
    const struct {
        const char* sprite;
        int32_t width, height;
    } panels[] = {{"spr_Camp_Message_Base", 776, 512}, {"spr_Pause_Menu", 512, 380}, {"spr_Main_Screen_Ship_Select", 478, 269}};
    for (const auto& panel : panels) {
        std::vector<uint8_t> rgba = PaintedFrame(panel.sprite, panel.width, panel.height, 0, 1);
        int inside = 0, filled = 0;
        for (int32_t y = 8; y < panel.height - 8; y += 7)
            for (int32_t x = 8; x < panel.width - 8; x += 7) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(panel.width) + size_t(x)) * 4];
                ++inside;
                filled += p[3] >= 230 && p[0] + p[1] + p[2] < 150;
            }
        EXPECT_GT(filled, inside * 9 / 10) << panel.sprite;
    }
    // The ship panel's names, in the buttons' letters the data file's art is written with: light text in the
    // rows over each row of pips (its corner at 455, 451).
    datafile::FontImage letters;
    std::string error;
    ASSERT_TRUE(datafile::FontArt_Render(datafile::FontArt_FacePath(true), 14, &letters, &error)) << error;
    ArtImage image{"spr_Main_Screen_Ship_Select", 478, 269};
    image.look = ArtLook::Painted;
    std::vector<uint8_t> ship = PlaceholderArt_Image(image, ArtFonts{&letters, &letters});
    auto lightIn = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        int n = 0;
        for (int32_t y = y1 - 451; y < y2 - 451; ++y)
            for (int32_t x = x1 - 455; x < x2 - 455; ++x) n += ship[(size_t(y) * 478 + size_t(x)) * 4 + 1] > 150;
        return n;
    };
    for (auto [x, y] : {std::pair{530, 579}, {750, 579}, {530, 642}, {750, 642}}) EXPECT_GT(lightIn(x, y - 20, x + 60, y - 2), 10) << x << "," << y;
    EXPECT_EQ(lightIn(530, 594, 880, 618), 0); // between a row's pips and the next name: nothing but the panel
}

// The walls' tiles cover each invisible solid body exactly: a box tiled with the rock and edged, a circle one
// tile of its cell over its bounds; a visible object (drawn by its sprite) and a sensor get none. The
// walls' picture has the rock, the edge and the circle's cell.
TEST(AuthoredArt, TheRoomsInvisibleSolidBodiesGetTilesOverTheirShapes)
{
    Catalogue catalogue = WallCatalogue();
    std::vector<std::vector<datafile::RoomTileDef>> rooms = WallTiles_Of(catalogue, 7, 500);
    ASSERT_EQ(rooms.size(), 1u);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    int circles = 0;
    for (const datafile::RoomTileDef& t : rooms[0]) {
        EXPECT_EQ(t.background, 7);
        EXPECT_EQ(t.depth, t.left == kWallCell ? kWallDepth - 1 : kWallDepth); // a rim in front of the rock
        double x2 = t.x + t.width * t.xscale, y2 = t.y + t.height * t.yscale;
        if (t.left >= 2 * kWallCell) { // a shape of its own: the circle, radius 16 scaled by 2
            ++circles;
            EXPECT_EQ(t.x, 368);
            EXPECT_EQ(t.y, 368);
            EXPECT_NEAR(x2, 432, 1e-3);
            EXPECT_NEAR(y2, 432, 1e-3);
            continue;
        }
        left = std::min(left, double(t.x)), top = std::min(top, double(t.y));
        right = std::max(right, x2), bottom = std::max(bottom, y2);
    }
    EXPECT_EQ(circles, 1);
    // The box: 64 x 64 scaled to 512 x 64 about (256, 32).
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_NEAR(right, 512, 1e-3);
    EXPECT_NEAR(bottom, 64, 1e-3);
    EXPECT_EQ(rooms[0].front().id, 500);
    EXPECT_TRUE(WallTiles_Of(catalogue, -1, 500)[0].empty()); // no walls' background, no tiles
    WallArt art = WallTiles_Art(catalogue);
    EXPECT_EQ(art.width, 3 * kWallCell);
    EXPECT_EQ(art.height, kWallCell);
    auto alpha = [&](int32_t x, int32_t y) { return art.rgba[(size_t(y) * size_t(art.width) + size_t(x)) * 4 + 3]; };
    EXPECT_EQ(alpha(2 * kWallCell + 32, 32), 255); // the circle's middle
    EXPECT_EQ(alpha(2 * kWallCell + 1, 1), 0);     // its cell's corner
}

// The rim runs only where the rock meets open space: along the slabs' outer faces, not down the seam where
// they meet, nor along the floor of the first where the block under it touches it, nor along that block's
// top; the round rock's cell has its rim on its open right half and rock on its left, inside the slab.
TEST(AuthoredArt, TheRocksRimRunsOnlyAlongFacesThatMeetOpenSpace)
{
    Catalogue catalogue = WallCatalogue(&kSeamPlaced);
    std::vector<datafile::RoomTileDef> tiles = WallTiles_Of(catalogue, 7, 500)[0];
    auto rimAt = [&](double x, double y) {
        for (const datafile::RoomTileDef& t : tiles)
            if (t.left == kWallCell && x >= t.x && y >= t.y && x < t.x + t.width * t.xscale && y < t.y + t.height * t.yscale)
                return true;
        return false;
    };
    struct Probe {
        double x, y;
        bool rim;
        const char* where;
    };
    for (const Probe& p : std::vector<Probe>{{1, 30, true, "the first slab's open west face"},
                                             {64, 1, true, "its open top"},
                                             {200, 1, true, "the second slab's open top"},
                                             {10, 62, true, "the first slab's floor beside the block"},
                                             {33, 100, true, "the block's open west face"},
                                             {126, 30, false, "the first slab's side of the seam"},
                                             {130, 30, false, "the second slab's side of the seam"},
                                             {64, 62, false, "the first slab's floor on the block"},
                                             {64, 66, false, "the block's top under the slab"}})
        EXPECT_EQ(rimAt(p.x, p.y), p.rim) << p.where << " at " << p.x << ", " << p.y;
    WallArt art = WallTiles_Art(catalogue);
    ASSERT_EQ(art.width, 3 * kWallCell); // the rock, the rim and the round rock's one cell
    auto rim = [&](int32_t x, int32_t y) {
        const uint8_t* p = &art.rgba[(size_t(y) * size_t(art.width) + size_t(2 * kWallCell + x)) * 4];
        return p[0] == 226 && p[1] == 170 && p[2] == 110;
    };
    EXPECT_TRUE(rim(kWallCell - 2, kWallCell / 2));
    EXPECT_FALSE(rim(1, kWallCell / 2));
}

// Each zone's marker covers the box the game tests: the touch zone's sprite box under its scale (and, turned,
// the box about the turned rectangle), the stop zone's box widened 10 pixels each side, a small box about
// the drop-off's point, the box of the trigger-off the ship must fly into to start rm_Cer_3_c's ram clock
// again; any other trigger gets none. The marker's tiles lie inside the box, a bracket in each corner,
// numbered on from the first id.
TEST(AuthoredArt, EachObjectiveZoneIsMarkedOverTheBoxItTests)
{
    Catalogue catalogue = ZoneCatalogue();
    std::vector<std::vector<MarkerBox>> boxes = ZoneMarkers_Boxes(catalogue);
    ASSERT_EQ(boxes.size(), 3u);
    auto expectBox = [](const MarkerBox& b, double left, double top, double right, double bottom, const char* what) {
        EXPECT_NEAR(b.left, left, 0.01) << what;
        EXPECT_NEAR(b.top, top, 0.01) << what;
        EXPECT_NEAR(b.right, right, 0.01) << what;
        EXPECT_NEAR(b.bottom, bottom, 0.01) << what;
    };
    ASSERT_EQ(boxes[0].size(), 1u);
    expectBox(boxes[0][0], 268, 184, 332, 216, "the touch zone scaled 2 x 1");
    ASSERT_EQ(boxes[1].size(), 3u);
    expectBox(boxes[1][0], 490, 300, 542, 332, "the stop zone");
    expectBox(boxes[1][1], 684, 384, 716, 416, "the drop-off's point");
    double reach = (16 + 96) * std::sqrt(0.5);
    expectBox(boxes[1][2], 100 - reach, 100 - reach, 100 + reach, 100 + reach, "the touch zone turned 45 degrees");
    ASSERT_EQ(boxes[2].size(), 1u);
    expectBox(boxes[2][0], 656, 2928, 688, 2960, "the trigger-off that starts the ram's clock again");

    std::vector<std::vector<datafile::RoomTileDef>> rooms = ZoneMarkers_Of(catalogue, 9, 700);
    ASSERT_EQ(rooms.size(), 3u);
    ASSERT_FALSE(rooms[0].empty());
    int32_t id = 700;
    bool cornerTopLeft = false, cornerBottomRight = false;
    for (const std::vector<datafile::RoomTileDef>& tiles : rooms)
        for (const datafile::RoomTileDef& t : tiles) {
            EXPECT_EQ(t.background, 9);
            EXPECT_EQ(t.depth, kMarkerDepth);
            EXPECT_EQ(t.id, id++);
        }
    for (const datafile::RoomTileDef& t : rooms[0]) {
        double x2 = t.x + t.width * t.xscale, y2 = t.y + t.height * t.yscale;
        EXPECT_GE(t.x, 268);
        EXPECT_GE(t.y, 184);
        EXPECT_LE(x2, 332 + 1e-3);
        EXPECT_LE(y2, 216 + 1e-3);
        cornerTopLeft = cornerTopLeft || (t.x == 268 && t.y == 184 && t.width < 16);
        cornerBottomRight = cornerBottomRight || (std::fabs(x2 - 332) < 1e-3 && std::fabs(y2 - 216) < 1e-3 && t.width < 16);
    }
    EXPECT_TRUE(cornerTopLeft);
    EXPECT_TRUE(cornerBottomRight);
    EXPECT_TRUE(ZoneMarkers_Of(catalogue, -1, 700)[0].empty()); // no markers' background, no tiles
    MarkerArt art = ZoneMarkers_Art();
    ASSERT_EQ(art.width * art.height * 4, int32_t(art.rgba.size()));
    EXPECT_GT(CountColour(art.rgba, kZoneMarker), 100);
    auto alpha = [&](int32_t x, int32_t y) { return art.rgba[(size_t(y) * size_t(art.width) + size_t(x)) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 255);  // the top left bracket's corner
    EXPECT_EQ(alpha(15, 15), 0); // clear inside it
}

// Every skeleton sprite has a size; one authored from its object's body or from its rig covers that body,
// or its rig's set-up pose, rounded out to whole pixels about its origin.
TEST(AuthoredArt, EverySkeletonSpriteHasTheSizeItsNotesSayItIsAuthoredFrom)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Catalogue catalogue = Catalogue_Of(loaded);
    int fromBody = 0, fromRig = 0;
    for (const assettools::AssetRow* row : catalogue.sprites.byIndex) {
        if (!row || catalogue.sprites.Cell(*row, "kind") != "skeleton") continue;
        std::string sprite(catalogue.sprites.Cell(*row, "name")), notes(catalogue.sprites.Cell(*row, "notes"));
        int32_t w = catalogue.sprites.Int(*row, "width", -1), h = catalogue.sprites.Int(*row, "height", -1);
        int32_t ox = catalogue.sprites.Int(*row, "origin_x", 0), oy = catalogue.sprites.Int(*row, "origin_y", 0);
        EXPECT_TRUE(w > 0 && h > 0) << sprite << " has no size";
        Extent e;
        const std::string body = "the bounds of ", bodyEnd = "'s body";
        size_t at = notes.find(body);
        if (at != std::string::npos && notes.find(bodyEnd, at) != std::string::npos) {
            std::string object = notes.substr(at + body.size(), notes.find(bodyEnd, at) - at - body.size());
            int32_t index = catalogue.objects.Find(object);
            ASSERT_GE(index, 0) << sprite << ": " << object;
            e = BodyBounds(catalogue, *catalogue.objects.byIndex[size_t(index)]);
            ++fromBody;
        } else if (notes.find("the bounds of its rig's set-up pose") != std::string::npos) {
            SkeletonNames names;
            names.sprite = sprite;
            names.width = w, names.height = h, names.originX = ox, names.originY = oy;
            auto list = [&](const char* column) {
                std::vector<std::string> items;
                for (const std::string& item : Cell_Split(catalogue.sprites.Cell(*row, column), ';'))
                    if (!item.empty() && item != "-") items.push_back(item);
                return items;
            };
            names.bones = list("bones"), names.slots = list("slots"), names.skins = list("skins");
            names.animations = list("animations");
            SkeletonRig rig;
            ASSERT_TRUE(SkeletonRigs_Of(names, {}, &rig)) << sprite << " has no rig of its own";
            e = SetUpBounds(rig);
            ++fromRig;
        } else {
            continue;
        }
        EXPECT_EQ(-ox, int32_t(std::floor(e.left + 1e-6))) << sprite;
        EXPECT_EQ(-oy, int32_t(std::floor(e.top + 1e-6))) << sprite;
        EXPECT_EQ(w - ox, int32_t(std::ceil(e.right - 1e-6))) << sprite;
        EXPECT_EQ(h - oy, int32_t(std::ceil(e.bottom - 1e-6))) << sprite;
    }
    EXPECT_GT(fromBody, 0);
    EXPECT_GT(fromRig, 0);
}

// Every ship a player flies: its hull over its body, the nose at the body's front (where the thrust,
// applied along the ship's own up, pushes it), the exhausts at its back, and the turrets so far behind the
// nose that their barrels (20 pixels long) cannot reach over it.
// Every skeleton sprite's written skeleton, read back, keeps each of its rig's timelines: a slot keyed both
// for its attachment and its colour keeps both (the shield barrier's "off" hides its shield that way).
TEST(AuthoredArt, EverySkeletonReadBackKeepsAllOfItsRigsTimelines)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Catalogue catalogue = Catalogue_Of(loaded);
    int checked = 0;
    for (const assettools::AssetRow* row : catalogue.sprites.byIndex) {
        if (!row || catalogue.sprites.Cell(*row, "kind") != "skeleton") continue;
        std::string sprite(catalogue.sprites.Cell(*row, "name"));
        SkeletonNames names = SkeletonNamesOf(catalogue, sprite.c_str());
        SkeletonRig rig = SkeletonArt_Rig(names);
        auto [w, h] = SkeletonArt_PackPage(rig);
        std::string error;
        std::unique_ptr<skel::Atlas> atlas = skel::Atlas::CreateFromText(SkeletonArt_Atlas(rig, w, h), "", nullptr, &error);
        ASSERT_TRUE(atlas) << sprite << ": " << error;
        skel::SkeletonJson reader(*atlas);
        std::unique_ptr<skel::SkeletonData> data = reader.ReadSkeletonData(SkeletonArt_Json(names, rig));
        ASSERT_TRUE(data) << sprite << ": " << reader.Error();
        for (const RigAnimation& a : rig.animations) {
            skel::Animation* read = data->FindAnimation(a.name);
            ASSERT_TRUE(read) << sprite << " " << a.name;
            size_t keyed = 0;
            for (const RigTimeline& t : a.timelines) keyed += !t.keys.empty();
            // One that holds still gets a root key of its own at its length.
            EXPECT_GE(read->timelines.size(), keyed) << sprite << " " << a.name;
            EXPECT_LE(read->timelines.size(), keyed + 1) << sprite << " " << a.name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(AuthoredArt, EveryShipsNoseLiesAheadOfItsThrustAndClearOfItsTurrets)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Catalogue catalogue = Catalogue_Of(loaded);
    int ships = 0;
    for (const assettools::AssetRow* row : catalogue.objects.byIndex) {
        if (!row || catalogue.objects.Cell(*row, "shape") != "polygon") continue;
        std::string object(catalogue.objects.Cell(*row, "name"));
        if (object != "obj_Player" && catalogue.objects.Cell(*row, "parent") != "obj_Player") continue;
        int32_t sprite = catalogue.sprites.Find(catalogue.objects.Cell(*row, "sprite"));
        ASSERT_GE(sprite, 0) << object;
        const assettools::AssetRow& art = *catalogue.sprites.byIndex[size_t(sprite)];
        SkeletonNames names;
        names.sprite = catalogue.sprites.Cell(art, "name");
        names.width = catalogue.sprites.Int(art, "width", 32);
        names.height = catalogue.sprites.Int(art, "height", 32);
        for (const std::string& bone : Cell_Split(catalogue.sprites.Cell(art, "bones"), ';')) names.bones.push_back(bone);
        names.animations = {"alive", "dead"};
        double front = 1e9, back = -1e9;
        for (const std::string& pair : Cell_Split(catalogue.objects.Cell(*row, "shape_points"), ';')) {
            std::vector<std::string> xy = Cell_Split(pair, ',');
            names.body.emplace_back(Cell_Real(xy[0], 0), Cell_Real(xy[1], 0));
            front = std::min(front, names.body.back().second);
            back = std::max(back, names.body.back().second);
        }
        SkeletonRig rig = SkeletonArt_Rig(names);
        ++ships;
        const RigSlot* hull = nullptr;
        for (const RigSlot& slot : rig.slots)
            if (slot.name == "hull") hull = &slot;
        ASSERT_TRUE(hull) << object;
        const RigAttachment& a = hull->attachments.front();
        EXPECT_NEAR(a.y - a.height / 2, front - 1, 1e-6) << object; // the hull's picture from the body's front
        EXPECT_NEAR(a.y + a.height / 2, back + 1, 1e-6) << object;
        for (const RigBone& bone : rig.bones) {
            if (bone.name.rfind("Engine", 0) == 0) {
                EXPECT_GT(bone.y, back - 3) << object << " " << bone.name;
            }
            if (bone.name.rfind("Turret", 0) != 0) continue;
            // The nose's tip: the body's frontmost point.
            double tipX = 0;
            for (auto [x, y] : names.body)
                if (y == front) tipX = x;
            EXPECT_GT(std::hypot(bone.x - tipX, bone.y - front), 22) << object << " " << bone.name;
        }
    }
    EXPECT_EQ(ships, 10);
}

// The walkers' base point, where their code sets them down after every step, stands at their origin (else
// each step would carry them off), and the centurion's head, through which alone it is hurt, over its body.
TEST(AuthoredArt, AWalkersBasePointIsItsOriginAndTheCenturionsHeadIsOverItsBody)
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    Catalogue catalogue = Catalogue_Of(loaded);
    auto rigOf = [&](const char* sprite) {
        const assettools::AssetRow& art = *catalogue.sprites.byIndex[size_t(catalogue.sprites.Find(sprite))];
        SkeletonNames names;
        names.sprite = sprite;
        names.width = catalogue.sprites.Int(art, "width", 32);
        names.height = catalogue.sprites.Int(art, "height", 32);
        names.originY = catalogue.sprites.Int(art, "origin_y", 0);
        for (const std::string& bone : Cell_Split(catalogue.sprites.Cell(art, "bones"), ';')) names.bones.push_back(bone);
        return SkeletonArt_Rig(names);
    };
    auto boneOf = [](const SkeletonRig& rig, const char* name) {
        for (const RigBone& bone : rig.bones)
            if (bone.name == name) return bone;
        ADD_FAILURE() << "no bone " << name;
        return RigBone{};
    };
    for (const char* walker : {"spr_Miner_Centurion", "spr_Miner_Spider"}) {
        RigBone base = boneOf(rigOf(walker), "Base_Point");
        EXPECT_EQ(base.x, 0) << walker;
        EXPECT_EQ(base.y, 0) << walker;
    }
    SkeletonRig centurion = rigOf("spr_Miner_Centurion");
    int32_t height = catalogue.sprites.Int(*catalogue.sprites.byIndex[size_t(catalogue.sprites.Find("spr_Miner_Centurion"))], "height", 0);
    RigBone head = boneOf(centurion, "Head");
    EXPECT_LT(head.y, -height * 0.7); // near the top of the frame, which stands on the origin
}
