// Skeleton JSON reader: skins and their region, bounding-box, mesh and skinned-mesh attachments.
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonJsonParts.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

namespace skel::detail {

namespace {

struct NamedType { const char* name; AttachmentType type; };
constexpr NamedType kAttachmentTypes[] = {
    {"region", AttachmentType::Region},
    {"boundingbox", AttachmentType::BoundingBox},
    {"mesh", AttachmentType::Mesh},
    {"skinnedmesh", AttachmentType::SkinnedMesh},
};

// A list of numbers, each multiplied by scale; its length must be even.
bool readPairs(json::Reader& r, json_object* map, const char* key, float scale, std::vector<float>& out) {
    json_object* list = r.array(map, key);
    if (!r.ok()) return false;
    if (!list) return r.fail(std::string("no \"") + key + "\"");
    const size_t count = json::arrayLength(list);
    if (count % 2 != 0) return r.fail(std::string("\"") + key + "\" must hold x, y pairs");
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!r.numberAt(list, i, out[i])) return false;
        out[i] *= scale;
    }
    return true;
}

bool readIndices(json::Reader& r, json_object* map, const char* key, std::vector<int>& out) {
    json_object* list = r.array(map, key);
    if (!r.ok()) return false;
    out.resize(json::arrayLength(list));
    for (size_t i = 0; i < out.size(); ++i)
        if (!r.integerAt(list, i, out[i])) return false;
    return true;
}

bool readColour(json::Reader& r, json_object* map, float& red, float& green, float& blue, float& alpha) {
    float rgba[4] = {red, green, blue, alpha};
    if (!r.colour(map, "color", rgba)) return false;
    red = rgba[0];
    green = rgba[1];
    blue = rgba[2];
    alpha = rgba[3];
    return true;
}

// uvs, triangles (each index inside the mesh), hull, edges, size and colour.
bool readMeshCommon(JsonContext& c, json_object* map, TexturedMesh& mesh) {
    json::Reader& r = c.r;
    if (!readPairs(r, map, "uvs", 1, mesh.regionUVs) || !readIndices(r, map, "triangles", mesh.triangles) ||
        !readIndices(r, map, "edges", mesh.edges))
        return false;
    if (mesh.triangles.size() % 3 != 0) return r.fail("\"triangles\" must hold three indices per triangle");
    const size_t vertexCount = mesh.vertexCount();
    for (int index : mesh.triangles)
        if (index < 0 || static_cast<size_t>(index) >= vertexCount) return r.fail("triangle index out of range");
    mesh.hullLength = r.integer(map, "hull", 0);
    mesh.width = r.number(map, "width", 0) * c.scale;
    mesh.height = r.number(map, "height", 0) * c.scale;
    if (!readColour(r, map, mesh.r, mesh.g, mesh.b, mesh.a)) return false;
    mesh.updateUVs();
    return r.ok();
}

bool readRegion(JsonContext& c, json_object* map, RegionAttachment& region) {
    json::Reader& r = c.r;
    region.x = r.number(map, "x", 0) * c.scale;
    region.y = r.number(map, "y", 0) * c.scale;
    region.scaleX = r.number(map, "scaleX", 1);
    region.scaleY = r.number(map, "scaleY", 1);
    region.rotation = r.number(map, "rotation", 0);
    region.width = r.number(map, "width", 32) * c.scale;
    region.height = r.number(map, "height", 32) * c.scale;
    if (!readColour(r, map, region.r, region.g, region.b, region.a)) return false;
    region.updateOffset();
    return r.ok();
}

bool readMesh(JsonContext& c, json_object* map, MeshAttachment& mesh) {
    if (!readPairs(c.r, map, "vertices", c.scale, mesh.vertices) || !readMeshCommon(c, map, mesh)) return false;
    if (mesh.vertices.size() != mesh.regionUVs.size()) return c.r.fail("\"uvs\" and \"vertices\" differ in length");
    return true;
}

// Vertices: per vertex a bone count n, then n times (bone index, x, y, weight).
bool readSkinnedMesh(JsonContext& c, json_object* map, SkinnedMeshAttachment& mesh) {
    json::Reader& r = c.r;
    if (!readMeshCommon(c, map, mesh)) return false;
    json_object* list = r.array(map, "vertices");
    if (!r.ok()) return false;
    const size_t count = json::arrayLength(list);
    const size_t boneCount = c.data.bones.size();
    size_t vertices = 0;
    for (size_t i = 0; i < count;) {
        int influences;
        if (!r.integerAt(list, i++, influences)) return false;
        if (influences < 0 || static_cast<size_t>(influences) > (count - i) / 4)
            return r.fail("bad bone count in \"vertices\"");
        mesh.bones.push_back(influences);
        for (int k = 0; k < influences; ++k) {
            int bone;
            float x, y, weight;
            if (!r.integerAt(list, i, bone) || !r.numberAt(list, i + 1, x) || !r.numberAt(list, i + 2, y) ||
                !r.numberAt(list, i + 3, weight))
                return false;
            if (bone < 0 || static_cast<size_t>(bone) >= boneCount) return r.fail("bone index out of range");
            i += 4;
            mesh.bones.push_back(bone);
            mesh.weights.insert(mesh.weights.end(), {x * c.scale, y * c.scale, weight});
        }
        ++vertices;
    }
    if (vertices != mesh.vertexCount()) return r.fail("\"uvs\" and \"vertices\" differ in vertex count");
    return true;
}

bool readAttachment(JsonContext& c, Skin& skin, int slotIndex, const char* key, json_object* map) {
    json::Reader& r = c.r;
    r.setWhere(std::string("attachment \"") + key + "\" of skin \"" + skin.name + "\"");
    if (!map || json_object_get_type(map) != json_type_object) return r.fail("must be an object");
    const std::string name = r.string(map, "name", key);
    const std::string path = r.string(map, "path", name);
    const std::string typeName = r.string(map, "type", "region");
    if (!r.ok()) return false;
    const NamedType* type = nullptr;
    for (const auto& entry : kAttachmentTypes)
        if (typeName == entry.name) type = &entry;
    if (!type) return r.fail("unknown attachment type: " + typeName);

    std::unique_ptr<Attachment> attachment = c.loader.newAttachment(skin, type->type, name, path);
    if (!attachment) return c.loader.error().empty() ? true : r.fail(c.loader.error());
    if (attachment->type != type->type) return r.fail("the attachment loader made another kind of attachment");
    bool read = false;
    switch (type->type) {
    case AttachmentType::Region: read = readRegion(c, map, static_cast<RegionAttachment&>(*attachment)); break;
    case AttachmentType::BoundingBox:
        read = readPairs(r, map, "vertices", c.scale, static_cast<BoundingBoxAttachment&>(*attachment).vertices);
        break;
    case AttachmentType::Mesh: read = readMesh(c, map, static_cast<MeshAttachment&>(*attachment)); break;
    case AttachmentType::SkinnedMesh:
        read = readSkinnedMesh(c, map, static_cast<SkinnedMeshAttachment&>(*attachment));
        break;
    }
    if (!read) return false;
    skin.addAttachment(slotIndex, key, std::move(attachment));
    return true;
}

} // namespace

bool readSkins(JsonContext& c, json_object* skins) {
    json::Reader& r = c.r;
    return forEachMember(skins, [&](const char* skinName, json_object* slots) {
        r.setWhere(std::string("skin \"") + skinName + "\"");
        if (!slots || json_object_get_type(slots) != json_type_object) return r.fail("must be an object");
        c.data.skins.push_back(std::make_unique<Skin>(skinName));
        Skin& skin = *c.data.skins.back();
        return forEachMember(slots, [&](const char* slotName, json_object* attachments) {
            r.setWhere(std::string("skin \"") + skinName + "\"");
            const int slotIndex = c.data.findSlotIndex(slotName);
            if (slotIndex < 0) return r.fail(std::string("slot not found: ") + slotName);
            if (!attachments || json_object_get_type(attachments) != json_type_object)
                return r.fail(std::string("slot \"") + slotName + "\" must be an object");
            return forEachMember(attachments, [&](const char* key, json_object* map) {
                return readAttachment(c, skin, slotIndex, key, map);
            });
        });
    });
}

} // namespace skel::detail
