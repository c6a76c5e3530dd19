// Triangle lists whose neighbouring triangles repeat vertices (a quad's two triangles share two corners),
// sent as their distinct vertices and an index list, so the vertex stage runs four times a quad, not six.
#include "platform/device/DeviceInternal.h"

#include <algorithm>
#include <cstring>

namespace {

// Below this many triangles the saving does not pay for the extra uploads.
constexpr int kFewestVertices = 24;

// Which of the three vertices at `first` (stride apart) holds the same bytes as `vertex`, or -1.
int SameAs(const uint8_t* first, const uint8_t* vertex, size_t stride)
{
    for (int k = 0; k < 3; ++k)
        if (std::memcmp(first + size_t(k) * stride, vertex, stride) == 0) return k;
    return -1;
}

// The distinct vertices into sharedVertices and the list's indices into sharedIndices, each triangle of a
// pair looked up in the first; the number of distinct vertices.
size_t Gather(const uint8_t* vertices, int vertexCount, size_t stride)
{
    std::vector<uint8_t>&  out = g_Device.sharedVertices;
    std::vector<uint16_t>& indices = g_Device.sharedIndices;
    out.resize(size_t(vertexCount) * stride);
    indices.resize(size_t(vertexCount));
    uint8_t* write = out.data();
    uint16_t next = 0;
    auto keep = [&](const uint8_t* vertex) {
        std::memcpy(write, vertex, stride);
        write += stride;
        return next++;
    };
    int i = 0;
    for (; i + 6 <= vertexCount; i += 6) {
        const uint8_t* a = vertices + size_t(i) * stride;
        uint16_t first[3];
        for (int k = 0; k < 3; ++k) indices[size_t(i + k)] = first[k] = keep(a + size_t(k) * stride);
        for (int k = 3; k < 6; ++k) {
            const uint8_t* vertex = a + size_t(k) * stride;
            int same = SameAs(a, vertex, stride);
            indices[size_t(i + k)] = same >= 0 ? first[same] : keep(vertex);
        }
    }
    for (; i < vertexCount; ++i) indices[size_t(i)] = keep(vertices + size_t(i) * stride);
    return next;
}

void Upload(GLenum target, GLuint buffer, size_t* capacity, const void* data, size_t bytes)
{
    glBindBuffer(target, buffer);
    if (bytes > *capacity) *capacity = std::max(bytes, *capacity * 2);
    glBufferData(target, GLsizeiptr(*capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

} // namespace

int DeviceShared_Upload(const uint8_t* vertices, int vertexCount, int stride)
{
    // At most 65,536 vertices, so every index fits 16 bits.
    if (!vertices || stride <= 0 || vertexCount < kFewestVertices || vertexCount > 65536) return 0;
    size_t distinct = Gather(vertices, vertexCount, size_t(stride));
    if (distinct * 6 > size_t(vertexCount) * 5) return 0;  // less than one vertex in six saved
    if (!g_Device.sharedBuffers[0]) glGenBuffers(2, g_Device.sharedBuffers);
    Upload(GL_ARRAY_BUFFER, g_Device.sharedBuffers[0], &g_Device.sharedCapacity[0], g_Device.sharedVertices.data(),
           distinct * size_t(stride));
    Upload(GL_ELEMENT_ARRAY_BUFFER, g_Device.sharedBuffers[1], &g_Device.sharedCapacity[1],
           g_Device.sharedIndices.data(), size_t(vertexCount) * sizeof(uint16_t));
    ++g_Device.sharedDraws;
    return vertexCount;
}

int Device_SharedDraws() { return g_Device.sharedDraws; }
