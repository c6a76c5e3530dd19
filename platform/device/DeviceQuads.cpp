// The quad lists' index list: quad q's corners 4q to 4q + 3 as the triangles (0, 1, 2) and (2, 3, 0), made
// once, so a list of quads is drawn on its four corners a quad with nothing gathered or sent per draw.
#include "platform/device/DeviceInternal.h"

#include <vector>

void DeviceQuads_BindIndices()
{
    if (g_Device.quadIndices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_Device.quadIndices);
        return;
    }
    static constexpr uint16_t kPattern[6] = {0, 1, 2, 2, 3, 0};
    std::vector<uint16_t> indices(size_t(DevQuadsPerDraw) * 6);
    for (size_t q = 0; q < size_t(DevQuadsPerDraw); ++q)
        for (size_t k = 0; k < 6; ++k) indices[q * 6 + k] = uint16_t(q * 4 + kPattern[k]);
    glGenBuffers(1, &g_Device.quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_Device.quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}
