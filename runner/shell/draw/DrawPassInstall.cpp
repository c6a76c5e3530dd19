// Connects the draw pass to the graphics layer: the room size the cameras and the mouse mapping read, and
// the surface stack's hooks into the GUI projection and the default camera.
#include "runner/shell/draw/DrawPassInstall.h"

#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/shell/room/Room.h"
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

} // namespace

void DrawPass_Install()
{
    g_CameraHooks.roomSize = CurrentRoomSize;
    GR_InstallViewPassHooks();
}
