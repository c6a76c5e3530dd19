// Connects the draw pass to the runner: the room size the cameras and the mouse mapping read, the asset
// layer's sprite and background drawers, and the surface stack's hooks into the GUI projection and the
// default camera.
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

bool CurrentRoomSize(int32_t* width, int32_t* height)
{
    CRoom* room = Room_Current();
    if (!room) return false;
    *width = room->width;
    *height = room->height;
    return true;
}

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

} // namespace

void DrawPass_Install()
{
    g_CameraHooks.roomSize = CurrentRoomSize;
    g_DrawPassHooks = AssetDrawers();
    GR_InstallViewPassHooks();
}
