// A render target's colour copied whole onto another of the same size and format: a block transfer between
// two targets kept the same way up, which a software rasteriser runs as row copies, far below the cost of
// drawing the picture again.
#include "platform/device/DeviceInternal.h"

bool Device_CopyTarget(DevTexture* from, DevTexture* to)
{
    if (!g_Device.gl || !from || !to || from == to || !from->renderTarget || !to->renderTarget || !from->framebuffer ||
        !to->framebuffer || from->width != to->width || from->height != to->height || from->format != to->format)
        return false;
    // A picture drawn in the window is not in the target's storage: the copy is left to the caller.
    const DevHeldTarget& held = g_Device.held;
    if (held.state == DevHeld::InWindow && (held.texture == from || held.texture == to)) return false;
    DeviceHeld_Need(from);
    // The whole picture is replaced: whatever was kept of it to move in later goes.
    DeviceHeld_Forget(to);
    if (g_Device.target == to) DeviceContents_TargetChanging();
    DeviceContents_Forget(to);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to->framebuffer);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, from->width, from->height, 0, 0, to->width, to->height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    DeviceStates_ApplyWriteMasks();
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    return true;
}
