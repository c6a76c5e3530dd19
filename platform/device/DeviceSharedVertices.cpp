// Triangle lists whose neighbouring triangles repeat vertices (a quad's two triangles share two corners),
// sent as their distinct vertices and an index list, so the vertex stage runs four times a quad, not six.
#include "platform/device/DeviceInternal.h"

#include <algorithm>
#include <cstring>

namespace {

// Below this many triangles the saving does not pay for the extra uploads.
constexpr int kFewestVertices = 24;

// Which of the three vertices at `first` (stride apart) holds the same bytes as `vertex`, or -1.
template <size_t Stride>
int SameAs(const uint8_t* first, const uint8_t* vertex, size_t stride)
{
    const size_t size = Stride ? Stride : stride;
    for (int k = 0; k < 3; ++k)
        if (std::memcmp(first + size_t(k) * size, vertex, size) == 0) return k;
    return -1;
}

// The distinct vertices into sharedVertices and the list's indices into sharedIndices, each triangle of a
// pair looked up in the first; the number of distinct vertices. `Stride` is the vertex size when known here
// (0 when not), so the copies and compares of the common size are a few loads and stores.
template <size_t Stride>
size_t GatherAs(const uint8_t* vertices, int vertexCount, size_t stride)
{
    const size_t size = Stride ? Stride : stride;
    std::vector<uint8_t>&  out = g_Device.sharedVertices;
    std::vector<uint16_t>& indices = g_Device.sharedIndices;
    out.resize(size_t(vertexCount) * size);
    indices.resize(size_t(vertexCount));
    uint8_t*  write = out.data();
    uint16_t* index = indices.data();
    uint16_t  next = 0;
    auto keep = [&](const uint8_t* vertex) {
        std::memcpy(write, vertex, size);
        write += size;
        return next++;
    };
    int i = 0;
    for (; i + 6 <= vertexCount; i += 6) {
        const uint8_t* a = vertices + size_t(i) * size;
        uint16_t first[3];
        for (int k = 0; k < 3; ++k) index[i + k] = first[k] = keep(a + size_t(k) * size);
        for (int k = 3; k < 6; ++k) {
            const uint8_t* vertex = a + size_t(k) * size;
            int same = SameAs<Stride>(a, vertex, size);
            index[i + k] = same >= 0 ? first[same] : keep(vertex);
        }
    }
    for (; i < vertexCount; ++i) index[i] = keep(vertices + size_t(i) * size);
    return next;
}

size_t Gather(const uint8_t* vertices, int vertexCount, size_t stride)
{
    if (stride == 24) return GatherAs<24>(vertices, vertexCount, stride);  // position, colour, one texture place
    return GatherAs<0>(vertices, vertexCount, stride);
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
