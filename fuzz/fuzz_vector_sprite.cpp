// Fuzzes the vector data block reader: the input is the block. A loaded sprite's frames are walked as the
// renderer walks them (objects, meshes, indices), so an index or count past what was read is caught.
#include "runner/assets/Sprite.h"
#include "tests/support/LooseSprite.h"
#include "runner/assets/vector/VectorData.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> block(data, data + size);
    LooseSprite sprite;
    sprite.LoadVector(block.data(), block.size(), 0, 0);
    if (!sprite.vector) return 0;
    uint64_t sum = 0;
    for (const VectorFrame& frame : sprite.vector->timeline.frames)
        for (const VectorItem& item : frame.items) {
            if (item.object < 0 || size_t(item.object) >= sprite.vector->objects.size()) continue;
            for (const VectorSubshape& sub : sprite.vector->objects[size_t(item.object)].subshapes)
                for (const VectorMesh& mesh : sub.meshes)
                    for (uint16_t index : mesh.fillTriangles) sum += mesh.fillVertices.at(size_t(index) * 2) != 0.0f;
        }
    for (const VectorObject& object : sprite.vector->objects)
        for (const VectorSubshape& sub : object.subshapes)
            for (const VectorFill& fill : sub.fills)
                if (fill.kind == VectorFill_Gradient) sum += VectorGradient_ColourAt(fill, int32_t(sum & 0xFF));
    return sum == 0xFFFFFFFFFFFFFFFFull ? 1 : 0;
}
