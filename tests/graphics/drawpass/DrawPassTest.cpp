// The room draw pass on the offscreen device: a room drawn through a following view against its reference
// picture, side-by-side views, the application surface's life, the surface-stack check, the GUI in window
// space and the order of the legacy merge with a real particle system.
#include "tests/graphics/drawpass/DrawPassSupport.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/Particles.h"
#include "runner/instance/InstanceState.h"

namespace {

datafile::RoomDef RoomOf(int width, int height, uint32_t colour)
{
    datafile::RoomDef room;
    room.name = "rm_Test";
    room.width = width;
    room.height = height;
    room.colour = colour;
    return room;
}

TEST_F(DrawPassWorld, FollowingViewDrawsInstancesByDepth)
{
    CObject* far = AddObject(0, -1, 10);
    CObject* near = AddObject(1, -1, -5);
    CObject* player = AddObject(2, -1, 0);
    DrawsRectangle(far, 60, 40, kRed);
    On(near, 8, 0, [](CInstance* self, CInstance*) {
        GR_SetColour(kBlue);
        GR_DrawRectangle(self->x, self->y, self->x + 29, self->y + 29, false);
        GR_SetColour(kYellow);
        GR_DrawCircle(self->x + 15, self->y + 15, 8, false);
    });
    DrawsRectangle(player, 20, 20, kGreen);

    datafile::RoomDef def = RoomOf(640, 480, 0x402010);
    def.flags = 1;  // views on
    datafile::RoomViewDef& view = def.views[0];
    view.visible = true;
    view.width = 160, view.height = 120;
    view.portWidth = kWindowWidth, view.portHeight = kWindowHeight;
    view.object = 2;
    def.instances = {{200, 130, 0, 100001}, {230, 150, 1, 100002}, {300, 200, 2, 100003}};
    CRoom* room = Enter({def});

    Picture picture = DrawFrame();
    // The view keeps the player 32 pixels inside its right and bottom edges.
    EXPECT_EQ(room->views[0].xview, 172);
    EXPECT_EQ(room->views[0].yview, 112);
    EXPECT_EQ(picture.At(0, 0), 0x102040u);                 // the room colour
    EXPECT_EQ(picture.At(60, 40), ToPixel(kRed));           // room (202, 132), twice the size
    EXPECT_EQ(picture.At(126, 86), ToPixel(kBlue));         // the nearer instance over the farther one
    EXPECT_EQ(picture.At(146, 106), ToPixel(kYellow));      // its circle
    EXPECT_EQ(picture.At(260, 180), ToPixel(kGreen));       // the player
    ExpectMatchesReference(picture, "following_view.png");
}

TEST_F(DrawPassWorld, SideBySideViewsDrawTheRoomIntoEachPort)
{
    CObject* left = AddObject(0, -1, 0);
    CObject* right = AddObject(1, -1, 0);
    std::vector<int32_t> seen;
    On(left, 8, 0, [&](CInstance* self, CInstance*) {
        seen.push_back(g_Instance.builtins.viewCurrent);
        GR_SetColour(kRed);
        GR_DrawRectangle(self->x, self->y, self->x + 39, self->y + 39, false);
    });
    DrawsRectangle(right, 40, 40, kBlue);
    datafile::RoomDef def = RoomOf(640, 240, 0x000000);
    def.flags = 1;
    def.views[0] = {true, 0, 0, 160, 240, 0, 0, 160, 240};
    def.views[1] = {true, 320, 0, 160, 240, 160, 0, 160, 240};
    def.instances = {{10, 10, 0, 100001}, {330, 10, 1, 100002}};
    Enter({def});

    Picture picture = DrawFrame();
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1}));  // once per view, culling is the drawing's business
    EXPECT_EQ(g_Instance.builtins.viewCurrent, 0);
    EXPECT_EQ(picture.At(20, 20), ToPixel(kRed));
    EXPECT_EQ(picture.At(170, 20), ToPixel(kBlue));
    EXPECT_EQ(picture.At(100, 20), 0u);
    EXPECT_EQ(picture.At(260, 20), 0u);
    // The mouse sees the right port through the right view.
    int x = 0, y = 0;
    Window_MouseToViews(180, 30, &x, &y);
    EXPECT_EQ(x, 340);
    EXPECT_EQ(y, 30);
}

TEST_F(DrawPassWorld, ApplicationSurfaceIsMadeResizedFreedAndRestored)
{
    Enter({RoomOf(kWindowWidth, kWindowHeight, 0x204080)});
    DrawFrame();
    int first = g_AppSurface.id;
    EXPECT_TRUE(Surface_Exists(first));
    EXPECT_EQ(g_Instance.builtins.applicationSurface, first);
    EXPECT_EQ(Surface_GetWidth(first), kWindowWidth);
    EXPECT_EQ(Surface_GetHeight(first), kWindowHeight);

    AppSurface_RequestResize(160, 120);
    Picture resized = DrawFrame();
    EXPECT_EQ(Surface_GetWidth(g_AppSurface.id), 160);
    EXPECT_EQ(g_AppSurface.height, 120);
    EXPECT_EQ(resized.At(300, 200), 0x804020u);  // stretched over the whole window

    AppSurface_Enable(false);
    Picture direct = DrawFrame();
    EXPECT_EQ(g_Instance.builtins.applicationSurface, -17899859);
    EXPECT_FALSE(Surface_Exists(first));
    EXPECT_EQ(direct.At(5, 5), 0x804020u);  // the room straight into the window

    AppSurface_Enable(true);
    DrawFrame();
    EXPECT_TRUE(Surface_Exists(g_AppSurface.id));
    EXPECT_EQ(Surface_GetWidth(g_AppSurface.id), 160);  // the size it had when it was disabled
    EXPECT_EQ(Surface_GetHeight(g_AppSurface.id), 120);

    // A surface lost with the device is made again by the next pass.
    Surface_FreeAll();
    DrawFrame();
    EXPECT_TRUE(Surface_Exists(g_AppSurface.id));
}

TEST_F(DrawPassWorld, UnbalancedSurfaceStackAfterPostDrawSkipsTheGUI)
{
    CObject* object = AddObject(0, -1, 0);
    bool leaveTarget = true;
    int gui = 0, scratch = -1;
    On(object, 8, 77, [&](CInstance*, CInstance*) {
        if (leaveTarget) Surface_SetTarget(0, scratch);
    });
    On(object, 8, 64, [&](CInstance*, CInstance*) { ++gui; });
    Enter({[] {
        datafile::RoomDef def = RoomOf(kWindowWidth, kWindowHeight, 0);
        def.instances = {{0, 0, 0, 100001}};
        return def;
    }()});
    ASSERT_TRUE(Start_Frame());
    scratch = Surface_Create(16, 16, -1);
    End_Frame(false);

    // The scratch surface is still the target: the window is not read back this frame.
    ASSERT_TRUE(Start_Frame());
    DrawRoom();
    End_Frame(false);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Unbalanced surface stack. You MUST use surface_reset_target() for each set."),
              std::string::npos);
    EXPECT_EQ(gui, 0);
    EXPECT_EQ(g_Instance.builtins.viewCurrent, 0);

    Surface_ClearStack();
    leaveTarget = false;
    g_Core.errorDisplay.lastError.clear();
    DrawFrame();
    EXPECT_EQ(gui, 1);
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
}

TEST_F(DrawPassWorld, GUIDrawsInWindowSpaceAndTheDeferredClearFillsTheLetterbox)
{
    CObject* object = AddObject(0, -1, 0);
    On(object, 8, 64, [](CInstance*, CInstance*) {
        GR_SetColour(kGreen);
        GR_DrawRectangle(0, 0, 9, 9, false);
    });
    datafile::RoomDef def = RoomOf(640, 480, kBlue);
    def.flags = 1;
    def.views[0] = {true, 100, 100, 80, 240, 0, 0, 160, 240};  // a tall port
    def.instances = {{0, 0, 0, 100001}};
    Enter({def});
    Window_SetColour(kYellow);
    g_GraphicsDevice.keepAspect = true;
    AppSurface_RequestResize(160, 240);

    Picture picture = DrawFrame();
    // No Pre-Draw event ran, so the window was cleared just before Post-Draw: the bars keep that colour.
    EXPECT_EQ(picture.At(40, 120), ToPixel(kYellow));
    EXPECT_EQ(picture.At(280, 120), ToPixel(kYellow));
    EXPECT_EQ(picture.At(160, 120), ToPixel(kBlue));
    // The GUI's origin is the picture's top-left, whatever the view does.
    EXPECT_EQ(picture.At(85, 5), ToPixel(kGreen));
    EXPECT_EQ(picture.At(95, 5), ToPixel(kBlue));
}

struct DrawRecord {
    std::vector<std::string> order;
};
DrawRecord g_Record;

// Records the particle system once its quad is the batch in waiting.
void NoteParticles()
{
    if (g_Batch.type < 0 || g_Batch.texture != Texture_GetDeviceTexture(g_Effects.shapeTextures[2])) return;
    g_Record.order.push_back("particles25");
    GraphicsFlush();
}

TEST_F(DrawPassWorld, LegacyMergeDrawsTilesInstancesAndParticlesFromTheBackDown)
{
    g_Record = {};
    DrawPassTestSeam hooks;
    hooks.drawTile = [](const RoomTile& tile) {
        NoteParticles();
        g_Record.order.push_back("tile" + std::to_string(int(tile.x)));
    };
    g_DrawPassTestSeam = hooks;
    // A particle system at depth 25 holding one square particle: its quad waits in the batch on the
    // square's texture until the next thing drawn.
    BuiltinImages_Install();
    Particle_CreateTextures();
    int32_t system = ParticleSystem_Create();
    ParticleSystem_SetDepth(system, 25);
    int32_t type = ParticleType_Create();
    ParticleType_SetShape(type, 2);
    ParticleSystem_CreateParticles(system, 10, 10, type, 1);
    CObject* back = AddObject(0, -1, 50);
    CObject* front = AddObject(1, -1, 0);
    On(back, 8, 0, [](CInstance*, CInstance*) { NoteParticles(), g_Record.order.push_back("inst50"); });
    On(front, 8, 0, [](CInstance*, CInstance*) { NoteParticles(), g_Record.order.push_back("inst0"); });
    datafile::RoomDef def = RoomOf(kWindowWidth, kWindowHeight, 0);
    def.instances = {{0, 0, 1, 100001}, {0, 0, 0, 100002}};
    def.tiles = {{1, 0, 0, 0, 0, 16, 16, -100, 10000001}, {2, 0, 0, 0, 0, 16, 16, 100, 10000002},
                 {3, 0, 0, 0, 0, 16, 16, 50, 10000003}, {900, 0, 0, 0, 0, 16, 16, 0, 10000004}};
    CRoom* room = Enter({def});
    room->tiles[2].visible = true;
    DrawFrame();
    g_DrawPassTestSeam = DrawPassTestSeam{};
    Particle_Shutdown();
    // Equal depths: the instance before the tile; the tile outside the view is not drawn.
    EXPECT_EQ(g_Record.order, (std::vector<std::string>{"tile2", "inst50", "tile3", "particles25", "inst0", "tile1"}));
}

} // namespace
