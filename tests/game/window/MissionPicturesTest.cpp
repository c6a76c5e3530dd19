// What the mission rooms show, read back from the drawn frame: in the start view of every mission room each
// solid thing the ship can touch is drawn where it collides (the pixels inside its box differ from the room's
// background, drawn once with everything but the background hidden), every objective zone shows its marker
// over its box, and the ship's nose lies ahead of the way its thrust pushes, at eight headings.
#include "tests/game/harness/GameHarness.h"
#include "runner/graphics/GraphicsState.h"

#include "runner/graphics/surface/Surface.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/input/InputState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/RunnerGlobals.h"
#include "tests/game/harness/TestVariables.h"
#include "tools/gamedata/ArtPalette.h"
#include "tools/gamedata/CatalogueRows.h"
#include "tools/gamedata/ZoneMarkers.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <cmath>
#include <set>

namespace {

// A frame of the room as the view drew it on the application surface (0xAARRGGBB, top row first), and the
// view it shows (stretched over the surface, which has the window's size).
struct RoomFrame {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    double viewX = 0, viewY = 0, scaleX = 1, scaleY = 1;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int PixelX(double roomX) const { return int(std::floor((roomX - viewX) * scaleX)); }
    int PixelY(double roomY) const { return int(std::floor((roomY - viewY) * scaleY)); }
};

RoomFrame ReadRoomFrame()
{
    using namespace kit;
    RoomFrame f;
    f.width = g_AppSurface.width;
    f.height = g_AppSurface.height;
    Surface_ReadPixels(g_AppSurface.id, 0, 0, f.width, f.height, &f.pixels);
    f.viewX = Value(view_xview[0]).Real();
    f.viewY = Value(view_yview[0]).Real();
    f.scaleX = f.width / Value(view_wview[0]).Real();
    f.scaleY = f.height / Value(view_hview[0]).Real();
    return f;
}

bool Differs(uint32_t a, uint32_t b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return true;
    return false;
}

// The mission rooms: those with a spawn point for the player's ship.
std::vector<std::string> MissionRooms()
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::set<std::string, std::less<>> rooms;
    for (const assettools::AssetRow& row : catalogue.placements->rows)
        if (catalogue.placements->Cell(row, "object") == "obj_Spawn") rooms.emplace(catalogue.placements->Cell(row, "room"));
#ifdef VEXA_SANITIZE
    // Under the sanitizers a drawn step costs several times as much: the first mission's rooms only.
    return {"rm_Mar_2_a", "rm_Mar_2_b"};
#endif
    return {rooms.begin(), rooms.end()};
}

// A solid thing the ship can touch: a body that is not a sensor (in a mission room's physics world nothing
// else stops the ship or its shots); not the ship's own parts.
bool Touchable(CInstance* instance)
{
    using namespace kit;
    if (!instance->IsLive() || !instance->object) return false;
    if (!instance->object->physics.uses || instance->object->physics.sensor) return false;
    int32_t object = instance->object_index;
    return object != obj_Player_Parent && !(object_is_ancestor(object, obj_Player_Parent) > 0.5);
}

// The solid things no art can show where they are: the shield unit's plate, which the unit's code places on
// the player's side, where no part of its skeleton goes.
bool Excused(int32_t object) { return object == ::assets::obj_Anim_Col_Ai_Shield; }

// One room's check: everything but the background hidden for a frame and the camera held, then everything
// shown again; the solid things' boxes compared between the two frames.
struct RoomCheck {
    std::vector<std::pair<int32_t, bool>> hidden; // id, shown before
    std::vector<bool> tilesShown;
    RoomFrame bare;
};

// The mission camera held where it is (while the background is drawn alone, or where the test puts the view)
// or let go again: the game's camera off, and view 0 no longer following the ship, as the mission rooms'
// views do.
void HoldCamera(bool hold)
{
    using namespace kit;
    of(obj_ControlPanel)[CAMERA_ON] = hold ? 0 : 1;
    view_object[0] = hold ? Value(noone) : Value(obj_Player);
}

void HideAll(RoomCheck& c)
{
    HoldCamera(true);
    for (CInstance* i = RoomList_Active().head; i; i = i->next) {
        c.hidden.push_back({i->id, i->visible});
        i->visible = false;
    }
    for (RoomTile& tile : Room_Current()->tiles) {
        c.tilesShown.push_back(tile.visible);
        tile.visible = false;
    }
}

void ShowAll(RoomCheck& c)
{
    for (auto [id, visible] : c.hidden)
        if (CInstance* instance = Instance_FindById(id)) instance->visible = visible;
    std::vector<RoomTile>& tiles = Room_Current()->tiles;
    for (size_t k = 0; k < tiles.size() && k < c.tilesShown.size(); ++k) tiles[k].visible = c.tilesShown[k];
    c.hidden.clear();
    c.tilesShown.clear();
}

// The things whose boxes in view are mostly the background's pixels: "object at x,y (drawn n of m)".
std::vector<std::string> UndrawnThings(const RoomFrame& bare, const RoomFrame& full)
{
    using namespace kit;
    std::vector<std::string> undrawn;
    for (CInstance* i = RoomList_Active().head; i; i = i->next) {
        if (!Touchable(i)) continue;
        i->EnsureBoundingBox();
        int x1 = std::max(0, full.PixelX(i->bboxLeft)), y1 = std::max(0, full.PixelY(i->bboxTop));
        int x2 = std::min(full.width - 1, full.PixelX(i->bboxRight + 1) - 1), y2 = std::min(full.height - 1, full.PixelY(i->bboxBottom + 1) - 1);
        // A thing whose place lies outside the view is left out (it may show a corner only), and so is one the
        // catalogue gives no place, which stands in the room's corner, in its walls.
        int px = full.PixelX(i->x), py = full.PixelY(i->y);
        if (x2 < x1 || y2 < y1 || px < 0 || py < 0 || px >= full.width || py >= full.height) continue;
        if (i->x == 0 && i->y == 0) continue;
        if (Excused(i->object_index)) continue;
        int drawn = 0, all = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                ++all;
                if (Differs(bare.At(x, y), full.At(x, y))) ++drawn;
            }
        if (drawn * 5 < all * 2)
            undrawn.push_back(Value(object_get_name(i->object_index)).String() + " " + std::to_string(i->id) + " at " +
                              std::to_string(int(i->x)) + "," + std::to_string(int(i->y)) + " (drawn " + std::to_string(drawn) +
                              " of " + std::to_string(all) + ")");
    }
    return undrawn;
}

// From the title room to each room in turn.
struct PictureRun {
    std::vector<std::string> names;
    std::vector<int32_t> rooms;
    size_t next = 0;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    bool launched = false;
    std::function<bool(int inRoom)> inTarget; // true when done with the room
    std::function<bool(int inRoom)> drawNext; // whether the target room's next frame is drawn
    std::function<void()> ahead;              // every frame before the target room
    std::map<std::string, std::vector<std::string>> findings;
};
PictureRun* g_pictures = nullptr;

void PictureFrame()
{
    using namespace kit;
    PictureRun& r = *g_pictures;
    if (++r.frame == 1)
        for (const std::string& name : r.names) r.rooms.push_back(Room_Find(name.c_str()));
    if (r.frame > 20000 || r.next >= r.rooms.size()) {
        g_Process.run.run = false;
        return;
    }
    int32_t room = Room_CurrentIndex();
    if (room != r.lastRoom) r.lastRoom = room, r.inRoom = 0;
    ++r.inRoom;
    if (room != r.rooms[r.next] && r.ahead) r.ahead();
    g_Graphics.drawEventsEnabled = false;
    if (room == r.rooms[r.next]) {
        r.launched = true;
        if (r.inTarget(r.inRoom)) {
            if (++r.next < r.rooms.size()) g_Core.pendingRoom = r.rooms[r.next];
        } else {
            // Drawn only where the pictures are taken: most of a step's cost is the software renderer's.
            g_Graphics.drawEventsEnabled = r.drawNext ? r.drawNext(r.inRoom) : r.inRoom >= 3;
        }
    } else if (r.launched || room == FrontEnd) {
        // From the title (its persistent controllers made), and from a room the game went on to by itself
        // (a won room's next one, a result screen): on to the target.
        if (r.inRoom == 2) g_Core.pendingRoom = r.rooms[r.next];
    }
}

} // namespace

class MissionPictures : public GameHarness {
protected:
    void Walk(std::vector<std::string> rooms, std::function<bool(int)> inTarget, std::function<void()> ahead = {},
              std::function<bool(int)> drawNext = {})
    {
        PictureRun run;
        run.names = std::move(rooms);
        run.inTarget = std::move(inTarget);
        run.ahead = std::move(ahead);
        run.drawNext = std::move(drawNext);
        g_pictures = &run;
        DrawingFilled();
        g_MainLoopTestSeam.frameEnd = PictureFrame;
        RunFile(VEXA_BINARY_DIR "/game/data.win");
        g_pictures = nullptr;
        g_Graphics.drawEventsEnabled = true;
        EXPECT_FALSE(run.rooms.empty()) << "the game did not run\n" << console;
        EXPECT_EQ(run.next, run.rooms.size()) << "not every room was reached\n" << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    }
};

TEST_F(MissionPictures, EverySolidThingInAMissionRoomsStartViewIsDrawnWhereItIs)
{
    std::map<std::string, std::vector<std::string>> undrawn;
    RoomCheck check;
    // Once the camera is on, three frames: everything hidden, the background read and everything shown, the
    // whole read; again when the view moved between the two. Drawn from two frames before: a skeleton's pose,
    // which the pieces that collide for it follow, is worked out as it is drawn.
    int start = 6;
    Walk(MissionRooms(), [&](int inRoom) {
        if (inRoom == 1) start = 6;
        if (inRoom == start) HideAll(check);
        if (inRoom == start + 1) {
            check.bare = ReadRoomFrame();
            ShowAll(check);
        }
        if (inRoom < start + 2) return false;
        RoomFrame full = ReadRoomFrame();
        if ((full.viewX != check.bare.viewX || full.viewY != check.bare.viewY) && inRoom < 90) {
            start = inRoom + 1;
            return false;
        }
        std::vector<std::string> found = UndrawnThings(check.bare, full);
        if (!found.empty()) undrawn[Room_GetName(Room_CurrentIndex())] = found;
        HoldCamera(false);
        return true;
    }, {}, [&](int inRoom) { return inRoom >= start - 2; });
    EXPECT_TRUE(undrawn.empty()) << ::testing::PrintToString(undrawn);
}

namespace {

// The rooms with a zone the markers show, and each zone's box as the markers lay it.
std::map<std::string, std::vector<gamedata::MarkerBox>> MarkedZones()
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::vector<std::vector<gamedata::MarkerBox>> boxes = gamedata::ZoneMarkers_Boxes(catalogue);
    std::map<std::string, std::vector<gamedata::MarkerBox>> zones;
    for (const std::string& room : MissionRooms()) {
        int32_t index = catalogue.rooms.Find(room);
        if (index >= 0 && !boxes[size_t(index)].empty()) zones[room] = boxes[size_t(index)];
    }
    return zones;
}

bool MarkerColour(uint32_t p)
{
    const gamedata::ArtColour m = gamedata::kZoneMarker;
    return std::abs(int((p >> 16) & 0xFF) - m.r) < 24 && std::abs(int((p >> 8) & 0xFF) - m.g) < 24 &&
           std::abs(int(p & 0xFF) - m.b) < 24;
}

} // namespace

// Each objective zone of a mission room (a touch objective, a drop-off, a stop zone, a bomb target), the
// camera held over it, shows its marker: the marker's colour along the box's edges.
TEST_F(MissionPictures, EveryObjectiveZoneIsDrawnWhereItIs)
{
    using namespace kit;
    std::map<std::string, std::vector<gamedata::MarkerBox>> zones = MarkedZones();
    std::vector<std::string> rooms;
    for (const auto& [room, boxes] : zones) rooms.push_back(room);
    ASSERT_FALSE(rooms.empty());
    std::vector<std::string> unseen;
    size_t zone = 0;
    Walk(rooms, [&](int inRoom) {
        const std::string room = Room_GetName(Room_CurrentIndex());
        const std::vector<gamedata::MarkerBox>& boxes = zones[room];
        if (inRoom == 1) zone = 0;
        if (inRoom < 5) return false;
        // A zone every two frames: the view moved over it, then the frame read.
        const gamedata::MarkerBox& box = boxes[zone];
        if (inRoom % 2 == 1) {
            HoldCamera(true);
            view_xview[0] = std::floor((box.left + box.right) / 2 - Value(view_wview[0]).Real() / 2);
            view_yview[0] = std::floor((box.top + box.bottom) / 2 - Value(view_hview[0]).Real() / 2);
            return false;
        }
        RoomFrame f = ReadRoomFrame();
        int marked = 0, edge = 0;
        for (double t = 0.02; t < 1; t += 0.04) {
            double xs[] = {box.left + 1, box.right - 2, box.left + (box.right - box.left) * t, box.left + (box.right - box.left) * t};
            double ys[] = {box.top + (box.bottom - box.top) * t, box.top + (box.bottom - box.top) * t, box.top + 1, box.bottom - 2};
            for (int k = 0; k < 4; ++k) {
                int px = f.PixelX(xs[k]), py = f.PixelY(ys[k]);
                if (px < 0 || py < 0 || px >= f.width || py >= f.height) continue;
                ++edge;
                marked += MarkerColour(f.At(px, py));
            }
        }
        // The brackets and dashes cover well over a third of the edges (what stands in front hides some).
        if (edge == 0 || marked * 4 < edge)
            unseen.push_back(room + " zone " + std::to_string(zone) + " at " + std::to_string(int(box.left)) + "," +
                             std::to_string(int(box.top)) + " (" + std::to_string(marked) + " of " + std::to_string(edge) + " edge points)");
        if (++zone < boxes.size()) return false;
        HoldCamera(false);
        return true;
    }, {}, [&](int inRoom) { return inRoom >= 4; });
    EXPECT_TRUE(unseen.empty()) << ::testing::PrintToString(unseen);
}

namespace {

// The ship held still at a place in the air at a heading (degrees clockwise, as its body turns).
void HoldShip(double x, double y, double heading)
{
    using namespace kit;
    WITH(obj_Player)
    {
        phy_position_x = x;
        phy_position_y = y;
        phy_rotation = heading;
        phy_speed_x = 0;
        phy_speed_y = 0;
        phy_angular_velocity = 0;
    }
}

std::pair<double, double> ShipSpeed()
{
    using namespace kit;
    double vx = 0, vy = 0;
    WITH(obj_Player)
    {
        vx = Value(phy_speed_x).Real();
        vy = Value(phy_speed_y).Real();
    }
    return {vx, vy};
}

bool NoseColour(uint32_t p)
{
    const gamedata::ArtColour n = gamedata::kShipNose;
    return std::abs(int((p >> 16) & 0xFF) - n.r) < 16 && std::abs(int((p >> 8) & 0xFF) - n.g) < 16 &&
           std::abs(int(p & 0xFF) - n.b) < 40;
}

} // namespace

// At each of eight headings: the push of three steps of thrust (less the fall of three steps without it)
// from rest, and the nose's pixels round the ship; the nose must lie ahead, along the push.
TEST_F(MissionPictures, TheShipsNoseLiesAheadOfItsThrustAtEightHeadings)
{
    using namespace kit;
    struct Seen {
        double heading, pushX = 0, pushY = 0, noseX = 0, noseY = 0;
        int nosePixels = 0;
    };
    std::vector<Seen> seen;
    double hx = 0, hy = 0;
    std::pair<double, double> thrusted;
    Walk({"rm_Mar_2_a"}, [&](int inRoom) {
        // Ten steps a heading, from the tenth step in the room: held, thrust three, held, coast three, held,
        // read the picture.
        if (inRoom < 10) {
            WITH(obj_Player)
            {
                hx = Value(x).Real();
                hy = Value(y).Real() - 300;
            }
            return false;
        }
        int k = (inRoom - 10) / 10, at = (inRoom - 10) % 10;
        if (k >= 8) return true;
        if (at == 0) seen.push_back({45.0 * k});
        Seen& s = seen.back();
        if (at == 0 || at == 4 || at == 8) HoldShip(hx, hy, s.heading);
        if (at == 0) IO_OnKeyDown(vk_up, false);
        if (at == 3) {
            IO_OnKeyUp(vk_up);
            thrusted = ShipSpeed();
        }
        if (at == 7) {
            auto [vx, vy] = ShipSpeed();
            s.pushX = thrusted.first - vx;
            s.pushY = thrusted.second - vy;
        }
        if (at == 9) {
            RoomFrame f = ReadRoomFrame();
            double sx = 0, sy = 0;
            WITH(obj_Player)
            {
                sx = f.PixelX(Value(x).Real());
                sy = f.PixelY(Value(y).Real());
            }
            for (int y = int(sy) - 40; y <= int(sy) + 40; ++y)
                for (int x = int(sx) - 40; x <= int(sx) + 40; ++x)
                    if (x >= 0 && y >= 0 && x < f.width && y < f.height && NoseColour(f.At(x, y))) {
                        ++s.nosePixels;
                        s.noseX += (x + 0.5 - sx) / f.scaleX;
                        s.noseY += (y + 0.5 - sy) / f.scaleY;
                    }
            if (s.nosePixels) s.noseX /= s.nosePixels, s.noseY /= s.nosePixels;
        }
        return false;
    }, [] { global.IM_TUT_LEVEL[1] = 0; }); // the room's tutorial done: its messages, which pause the game, stay down
    ASSERT_EQ(seen.size(), 8u);
    for (const Seen& s : seen) {
        double push = std::atan2(s.pushY, s.pushX), nose = std::atan2(s.noseY, s.noseX);
        double apart = std::fabs(std::remainder(push - nose, 2 * M_PI)) * 180 / M_PI;
        EXPECT_GT(std::hypot(s.pushX, s.pushY), 0.1) << "no push at heading " << s.heading;
        EXPECT_GT(s.nosePixels, 10) << "no nose to be seen at heading " << s.heading;
        EXPECT_GT(std::hypot(s.noseX, s.noseY), 6) << "the nose is not ahead at heading " << s.heading;
        EXPECT_LT(apart, 25) << "heading " << s.heading << ": the nose lies " << apart << " degrees off the push";
    }
}
