// Connects the draw pass to the runner: the room size the cameras and the mouse mapping read, the cameras of
// rooms in the newer data format, the asset layer's sprite and background drawers, and the surface stack's
// hooks into the GUI projection and the default camera.
#include "runner/shell/draw/DrawPassInstall.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/shell/room/RoomTable.h"

namespace {

// The sprite and background drawers of the asset layer.
DrawPassHooks AssetDrawers()
{
    DrawPassHooks h;
    h.spriteExists = Sprite_Exists;
    h.spriteDrawSimple = [](int32_t sprite, int32_t image, float x, float y) {
        SpriteDrawSimple(Sprite_Get(sprite), image, x, y);
    };
    h.spriteDraw = [](int32_t sprite, int32_t image, float x, float y, float xs, float ys, float angle, uint32_t blend,
                      float alpha) { SpriteDraw(Sprite_Get(sprite), image, x, y, xs, ys, angle, blend, alpha); };
    h.backgroundExists = Background_Exists;
    h.backgroundDrawTiled = [](int32_t background, float x, float y, float xs, float ys, bool tileX, bool tileY,
                               float left, float top, float width, float height, uint32_t blend, float alpha) {
        if (CBackground* b = Background_Get(background))
            b->DrawTiled(x, y, xs, ys, tileX, tileY, left, top, width, height, blend, alpha);
    };
    h.backgroundDrawPart = [](int32_t background, float left, float top, float width, float height, float x, float y,
                              float xs, float ys, uint32_t blend, float alpha) {
        if (CBackground* b = Background_Get(background)) b->DrawPart(left, top, width, height, x, y, xs, ys, blend, alpha);
    };
    return h;
}

// Newer data format: each view of a loaded room gets a camera, and each running copy a copy of it.
int32_t CameraForView(const RoomView& view)
{
    CameraViewRecord record;
    record.xview = int32_t(view.xview), record.yview = int32_t(view.yview);
    record.wview = int32_t(view.wview), record.hview = int32_t(view.hview);
    record.hspeed = view.hspeed, record.vspeed = view.vspeed;
    record.hborder = view.hborder, record.vborder = view.vborder;
    record.object = view.object;
    return g_CameraManager.CreateFromRoomView(record)->GetID();
}

int32_t CameraCopy(int32_t camera)
{
    CCamera* copy = g_CameraManager.CloneCamera(camera);
    return copy ? copy->GetID() : -1;
}

} // namespace

void DrawPass_Install()
{
    RoomHooks rooms = Room_Hooks();
    rooms.cameraForView = CameraForView;
    rooms.cameraCopy = CameraCopy;
    Room_SetHooks(rooms);
    g_DrawPassHooks = AssetDrawers();
}
