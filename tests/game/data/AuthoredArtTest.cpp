// The authored art that shows the world as the game's code uses it: painted sprites that show each state
// their frames stand for, the walls' tiles over the invisible solid bodies of the rooms, and the ships' rigs
// with their noses ahead of the way they thrust.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/gamedata/ArtPalette.h"
#include "tools/gamedata/ArtShapes.h"
#include "tools/gamedata/CatalogueRows.h"
#include "tools/gamedata/PlaceholderArt.h"
#include "tools/gamedata/SkeletonArt.h"
#include "tools/gamedata/WallTiles.h"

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

Catalogue WallCatalogue()
{
    Catalogue c;
    c.objects.table = &kWallObjects;
    c.rooms.table = &kWallRooms;
    for (KindRows* kind : {&c.objects, &c.rooms})
        for (const assettools::AssetRow& row : kind->table->rows) {
            int32_t index = Cell_Int(kind->table->Cell(row, "index"), 0);
            kind->byIndex.resize(std::max(kind->byIndex.size(), size_t(index) + 1), nullptr);
            kind->byIndex[size_t(index)] = &row;
            kind->indexOf.emplace(std::string(kind->table->Cell(row, "name")), index);
        }
    c.placements = &kWallPlaced;
    return c;
}

} // namespace

// Each state a painted sprite's frames stand for looks different: a barricade whole and broken, a lamp lit
// and dark, a region that can be captured and one the fleet holds; a shot-down target's stand has none of
// the target's red and white rings.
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
    std::vector<uint8_t> target = PaintedFrame("spr_RoundTarget_Small", 32, 32, 0, 1, 16, 16),
                         stand = PaintedFrame("spr_Target_DeadBlue_Small", 32, 32, 0, 1, 16, 16);
    EXPECT_GT(CountColour(target, kTargetRed), 100);
    EXPECT_GT(CountColour(target, kTargetWhite), 100);
    EXPECT_EQ(CountColour(stand, kTargetWhite), 0);
    EXPECT_LT(CountColour(stand, kTargetRed), 10);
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
        EXPECT_EQ(t.depth, kWallDepth);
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

// Every ship a player flies: its hull over its body, the nose at the body's front (where the thrust,
// applied along the ship's own up, pushes it), the exhausts at its back, and the turrets so far behind the
// nose that their barrels (20 pixels long) cannot reach over it.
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
