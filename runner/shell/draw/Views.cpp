// Views before drawing: following their instance, the mouse records and the view scale; the render size at
// room start.
#include "runner/shell/draw/DrawPass.h"
#include "runner/core/CoreState.h"

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/rooms/Room.h"

#include <algorithm>
#include <cmath>

namespace {

// Leaves the view where it is when it follows nothing (-1) or its target is not found. Otherwise
// View_Follow moves xview and yview through the pointers, working from the floored position: a
// target at x = 10.7 is followed as 10.
void FollowTarget(CRoom* room, RoomView& view)
{
    if (view.object == -1) return;
    CInstance* target = View_FindTarget(view.object);
    if (!target) return;
    target->EnsureBoundingBox();
    View_Follow(std::floor(target->x), std::floor(target->y), view.wview, view.hview, float(view.hborder),
                float(view.vborder), float(view.hspeed), float(view.vspeed), room->width, room->height, &view.xview,
                &view.yview);
}

} // namespace

void Views_Update(CRoom* room)
{
    if (!room) return;
    if (!room->viewsEnabled) {
        ViewMouse_ClearAll();
        return;
    }
    // Views move first, because the records filled below copy their positions and would otherwise
    // hold those from before the move.
    for (RoomView& view : room->views) {
        if (!view.visible) continue;
        if (g_Core.game.frameClockOn) {
            if (CCamera* camera = g_CameraManager.GetCamera(view.camera)) camera->Update();
        } else {
            FollowTarget(room, view);
        }
    }
    // The bounds start inside out, so with no visible view maxX stays below minX and the scale is
    // left alone.
    float minX = 999999, minY = 999999, maxX = -999999, maxY = -999999;
    for (int i = 0; i < ROOM_SLOT_COUNT; ++i) {
        const RoomView& view = room->views[i];
        ViewMouseRecord& record = g_ViewMouse[i];
        // Resetting before the visibility test keeps a view that has just been hidden from leaving
        // its old rectangle in the slot.
        record = ViewMouseRecord{};
        if (!view.visible) continue;
        record.active = true;
        record.viewX = view.xview, record.viewY = view.yview;
        record.viewWidth = view.wview, record.viewHeight = view.hview;
        record.portX = float(view.xport), record.portY = float(view.yport);
        record.portWidth = float(view.wport), record.portHeight = float(view.hport);
        record.angle = view.angle;
        record.surfaceId = view.surfaceId;
        record.cameraId = view.camera;
        minX = std::min(minX, float(view.xport));
        minY = std::min(minY, float(view.yport));
        maxX = std::max(maxX, float(view.xport + view.wport));
        maxY = std::max(maxY, float(view.yport + view.hport));
    }
    // Without a visible view (or with ports of no extent) the scale stays as it was.
    if (maxX > minX && maxY > minY) {
        // Two ports side by side covering x 0 to 1280 on an application surface 1920 wide give
        // 1920 / 1280 = 1.5.
        g_AppView.viewScale.sx = float(g_AppSurface.width) / (maxX - minX);
        g_AppView.viewScale.sy = float(g_AppSurface.height) / (maxY - minY);
    }
}

// With views on, the size reaches from 0 to the furthest right and bottom port edges, so a lone
// port at x 100 with width 540 gives 640, not 540.
void Views_Setup(CRoom* room)
{
    if (!room) return;
    int width = 0, height = 0;
    if (room->viewsEnabled) {
        for (const RoomView& view : room->views) {
            if (!view.visible) continue;
            width = std::max(width, view.xport + view.wport);
            height = std::max(height, view.yport + view.hport);
        }
        // Without a visible view both sizes are still 0 here; the floor of 8 keeps the render size
        // from being empty.
        width = std::max(width, 8);
        height = std::max(height, 8);
    } else {
        width = room->width;
        height = room->height;
    }
    int screenW = 0, screenH = 0;
    Window_GetScreenSize(&screenW, &screenH);
    // The size is cut to the screen before the comparison below, so a room larger than the screen
    // is compared by its cut size.
    width = std::min(width, screenW);
    height = std::min(height, screenH);
    const RecordedScreen& recorded = g_AppView.recordedScreen;
    if (width != recorded.width || height != recorded.height) GR_SetRenderSize(width, height);
}
