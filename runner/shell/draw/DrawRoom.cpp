// The room draw pass (DrawRoom): the application surface kept alive and sized, Pre-Draw, the views, Post-Draw,
// the surface-stack check, the copy to the window, the GUI events and the cursor.
#include "runner/shell/draw/DrawPass.h"
#include "runner/core/CoreState.h"
#include "runner/rooms/layers/Layer.h"

#include "platform/window/Window.h"
#include "runner/assets/AssetDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/instance/Event.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/ShellState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

// Draws one frame of the current room in a fixed order. The application surface is first brought
// in line with its switches and Pre-Draw runs on the window; the room then goes into the surface,
// or onto the window if there is none. Post-Draw follows, then the surface is scaled onto the
// window, with the GUI events and the cursor on top. The steps share the global 3D mode, view
// scale and view index, so they save and restore these around themselves. A surface target left
// set ends the frame after Post-Draw.
DrawPassTestSeam g_DrawPassTestSeam; // kept: test seam

namespace {

// Reads the shared view state, so it must be called after the camera or view area for the coming
// step has been applied.
ViewRect CurrentViewRect()
{
    const ViewState& view = g_Graphics.view;
    return {view.viewLeft, view.viewTop, view.viewRight, view.viewBottom};
}

int BackWidth() { return g_GraphicsDevice.backWidth; }
int BackHeight() { return g_GraphicsDevice.backHeight; }

void WindowViewArea()
{
    GR_SetViewport(0, 0, BackWidth(), BackHeight());
    GR_SetViewArea(0, 0, float(BackWidth()), float(BackHeight()), 0);
}

// Step 1: the application surface exists with its size, or is gone while disabled.
void KeepApplicationSurface()
{
    AppSurfaceState& s = g_AppView.switches;
    if (s.enabled) {
        // While disabled, the fields below are overwritten with the window size each frame, so the
        // surface's own size has to come back from the saved copy on the first enabled frame.
        if (!s.enabledLastFrame) {
            g_AppSurface.width = s.savedWidth;
            g_AppSurface.height = s.savedHeight;
        }
        if (g_AppSurface.id < 0 || !Surface_Exists(g_AppSurface.id)) {
            // A surface that never had a size takes the render size the room set up.
            if (g_AppSurface.width <= 0 || g_AppSurface.height <= 0) {
                g_AppSurface.width = g_GraphicsDevice.renderWidth > 0 ? g_GraphicsDevice.renderWidth : BackWidth();
                g_AppSurface.height = g_GraphicsDevice.renderHeight > 0 ? g_GraphicsDevice.renderHeight : BackHeight();
            }
            int width = g_AppSurface.width, height = g_AppSurface.height;
            g_AppSurface.id = Surface_Create(width, height, -1);
            g_AppSurface.width = width;
            g_AppSurface.height = height;
            g_AppView.recordedScreen.width = width;
            g_AppView.recordedScreen.height = height;
        }
        // Runs after the creation above, so a size requested while the surface was missing still
        // takes effect in this frame.
        if (s.resizePending) {
            s.resizePending = false;
            Surface_Resize(g_AppSurface.id, s.requestedWidth, s.requestedHeight);
            g_AppSurface.width = s.requestedWidth;
            g_AppSurface.height = s.requestedHeight;
        }
    } else {
        // The window size is stored even without a surface because DrawRoom takes its viewport
        // from these fields when views are off.
        g_AppSurface.width = BackWidth();
        g_AppSurface.height = BackHeight();
        if (g_AppSurface.id >= 0 && Surface_Exists(g_AppSurface.id)) Surface_Free(g_AppSurface.id, true);
        g_AppSurface.id = kNoApplicationSurface;
    }
    s.enabledLastFrame = s.enabled;
    // A copy for the whole frame: if an event flips the switch midway, the later steps still agree
    // with the earlier ones, and the change is acted on next frame.
    s.enabledThisFrame = s.enabled;
    g_Instance.builtins.applicationSurface = g_AppSurface.id;
}

// Existence is asked again at each call, since an event may have freed the surface since the frame
// began.
bool AppSurfaceInUse() { return g_AppView.switches.enabledThisFrame && Surface_Exists(g_AppSurface.id); }

// Step 8: every visible view draws the room into its port (or its own surface).
void DrawViews(CRoom* room)
{
    if (room->clearWindow) GR_DrawClear(g_WindowBackend.colour & 0xFFFFFFu);
    for (int32_t i = 0; i < ROOM_SLOT_COUNT; ++i) {
        g_Instance.builtins.viewCurrent = i;
        const RoomView& view = room->views[i];
        if (!view.visible) continue;
        ViewScale saved = g_AppView.viewScale;
        bool ownSurface = view.surfaceId != -1 && Surface_Exists(view.surfaceId);
        if (ownSurface) {
            // Geometry still queued belongs to the old target and must be drawn before the target
            // changes.
            GraphicsFlush();
            // A failed switch clears the flag, so the view falls back to its port on the current
            // target and no reset is made for a target that was never set.
            ownSurface = Surface_SetTarget(0, view.surfaceId);
            if (ownSurface) GR_SetViewport(0, 0, Surface_GetWidth(view.surfaceId), Surface_GetHeight(view.surfaceId));
        }
        if (!ownSurface) {
            const ViewScale& scale = g_AppView.viewScale;
            // Ports are scaled from room units to the target and cut to whole pixels: an xport of
            // 321 at a scale of 1.5 gives 481.
            GR_SetViewport(int(float(view.xport) * scale.sx), int(float(view.yport) * scale.sy),
                           int(float(view.wport) * scale.sx), int(float(view.hport) * scale.sy));
        }
        CCamera* camera = nullptr;
        // With the frame clock on, the view comes from its camera, and a missing camera leaves the
        // view area as it stands. Otherwise the view's own rectangle and angle are used.
        if (g_Core.game.frameClockOn) {
            g_CameraManager.SetActiveCamera(view.camera);
            camera = g_CameraManager.GetCamera(view.camera);
            if (camera) {
                camera->BeginView();
                camera->Apply();
            }
        } else {
            GR_SetViewArea(view.xview, view.yview, view.wview, view.hview, view.angle);
        }
        DrawTheRoom(CurrentViewRect());
        // Pairs with the successful Surface_SetTarget above; an unpaired call would upset the
        // balance DrawRoom checks later.
        if (ownSurface) Surface_ResetTarget();
        g_AppView.viewScale = saved;
        if (g_Core.game.frameClockOn) {
            // The active camera is looked up again rather than reusing the pointer from before,
            // because events run during the drawing may have changed it.
            if (CCamera* active = g_CameraManager.GetActiveCamera()) active->EndView();
            g_CameraManager.SetActiveCamera(-1);
        }
    }
    GraphicsFlush();
}

void DrawCursor()
{
    int32_t sprite = g_Instance.builtins.cursorSprite;
    if (sprite < 0 || !Sprite_Exists(sprite)) return;
    float view[16];
    // Shifts the origin to the window's centre so that mouse positions can be used as they are: a
    // 1280 by 720 window gives -640 and -360.
    Matrix_BuildTranslation(view, -float(BackWidth()) / 2, -float(BackHeight()) / 2, 16000.0f);
    GR_D3D_SetTransform(0, view);
    bool ortho = g_Graphics.view.orthoView;
    g_Graphics.view.orthoView = true;
    int mx = Window_GetMouseX(), my = Window_GetMouseY();
    Sprite_DrawIndexed(sprite, g_Shell.pass.cursorImage, float(mx), float(my), 1, 1, 0, 0xFFFFFF, 1);
    g_Graphics.view.orthoView = ortho;
}

} // namespace

void DrawRoom()
{
    CRoom* room = Room_Current();
    if (!room) return;
    KeepApplicationSurface();
    bool saved3D = g_Graphics.stateFlags.mode3D;
    // Pre-Draw works in flat window coordinates; the saved mode returns right after it, before the
    // room is drawn.
    if (g_Core.game.frameClockOn) g_Graphics.stateFlags.mode3D = false;
    const ViewRect window{0, 0, BackWidth(), BackHeight()};
    GR_SetViewport(0, 0, BackWidth(), BackHeight());
    if (g_Core.game.frameClockOn) Camera_SetDefaultView(0, 0, float(BackWidth()), float(BackHeight()), 0);
    else GR_SetViewArea(0, 0, float(BackWidth()), float(BackHeight()), 0);
    g_AppView.viewScale = ViewScale{};

    // Pre-Draw to the window; a clear asked for but not done by it is done before Post-Draw.
    bool clearAsked = room->clearDisplayBuffer && AppSurfaceInUse();
    bool cleared = DrawRoom_PerformEventChecked(window, EVENT_DRAW, DRAW_PRE, clearAsked);
    bool deferredClear = clearAsked && !cleared;
    if (g_Core.game.frameClockOn) g_Graphics.stateFlags.mode3D = saved3D;

    // If the target can't be set, the room is drawn straight to the window, and the flag keeps the
    // reset below from running.
    bool intoSurface = AppSurfaceInUse() && Surface_SetTarget(0, g_AppSurface.id);
    Views_Update(room);
    if (!Room_HasLayers(room)) {
        bool sorted = true;
        // Tiles must run from greatest depth to least, equal depths allowed: 100, 50, 50, 0
        // passes. The scan stops at the first rise, so sorting is paid for only when the order is
        // broken.
        for (size_t i = 1; i < room->tiles.size() && sorted; ++i) sorted = room->tiles[i].depth <= room->tiles[i - 1].depth;
        if (!sorted) room->SortTiles();
    }
    if (room->viewsEnabled) {
        DrawViews(room);
    } else {
        g_Instance.builtins.viewCurrent = 0;
        GraphicsFlush();
        GR_SetViewport(0, 0, g_AppSurface.width, g_AppSurface.height);
        if (g_Core.game.frameClockOn) Camera_SetDefaultView(0, 0, float(room->width), float(room->height), 0);
        else GR_SetViewArea(0, 0, float(room->width), float(room->height), 0);
        DrawTheRoom(CurrentViewRect());
    }
    if (intoSurface) Surface_ResetTarget();

    // Post-Draw to the window.
    bool savedPost3D = g_Graphics.stateFlags.mode3D;
    g_Graphics.stateFlags.mode3D = false;
    WindowViewArea();
    // Post-Draw works in window pixels, so the scale is neutral during it and returns once the
    // stack check has passed.
    ViewScale savedScale = g_AppView.viewScale;
    g_AppView.viewScale = ViewScale{};
    if (deferredClear) GR_D3D_Clear(g_WindowBackend.colour, 1.0f, 0, GR_Clear_All);
    DrawRoom_PerformEvent(window, EVENT_DRAW, DRAW_POST);

    // Catches a surface target that an event set and did not reset; going on would draw the
    // picture and the GUI into that surface.
    if (!Surface_CheckStackBalanced()) {
        // The picture, the GUI and the cursor wait for a balanced stack; the mode and the view index are
        // put back all the same.
        g_Graphics.stateFlags.mode3D = savedPost3D;
        g_Instance.builtins.viewCurrent = 0;
        return;
    }
    g_AppView.viewScale = savedScale;
    if (g_AppView.switches.drawEnabled && AppSurfaceInUse())
        AppSurface_DrawScaled(g_AppSurface.id, 0, 0, BackWidth(), BackHeight(), g_GraphicsDevice.keepAspect, true);

    g_Graphics.stateFlags.mode3D = savedPost3D;
    bool savedPerspective = g_Graphics.stateFlags.perspective;
    GR_Set3DMode(false);
    GR_SetDepth(0);

    g_AppView.gui.drawing = true;
    GR_SetupGUIProjection();
    // The rectangle is read anew for each event, so a view area changed by one GUI event reaches
    // the next.
    DrawRoom_PerformEvent(CurrentViewRect(), EVENT_DRAW, DRAW_GUI_BEGIN);
    DrawRoom_PerformEvent(CurrentViewRect(), EVENT_DRAW, DRAW_GUI);
    DrawRoom_PerformEvent(CurrentViewRect(), EVENT_DRAW, DRAW_GUI_END);
    g_AppView.gui.drawing = false;

    // Drawn after the GUI events so that the cursor lies above them.
    DrawCursor();
    GR_Set3DMode(savedPost3D);
    // Put back after GR_Set3DMode so that the saved value stands whatever that call does to it.
    g_Graphics.stateFlags.perspective = savedPerspective;
    g_Instance.builtins.viewCurrent = 0;
}
