// Skeleton JSON reader: skins and their region, bounding-box, mesh and skinned-mesh attachments.
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonJsonParts.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"

namespace skel::detail {

namespace {

// Pairs the spelling used in the JSON with the attachment kind. Spellings must match exactly, case
// included. A new row also needs a case in ReadAttachment's switch, where an unhandled kind counts
// as not read.
struct NamedType { const char* name; AttachmentType type; };
constexpr NamedType kAttachmentTypes[] = {
    {"region", AttachmentType::Region},
    {"boundingbox", AttachmentType::BoundingBox},
    {"mesh", AttachmentType::Mesh},
    {"skinnedmesh", AttachmentType::SkinnedMesh},
};

// A list of numbers, each multiplied by scale; its length must be even.
bool ReadPairs(json::Reader& r, json_object* map, const char* key, float scale, std::vector<float>& out)
{
    json_object* list = r.Array(map, key);
    // Checked before the null test so that a value of the wrong kind keeps its own error and is
    // not reported as absent.
    if (!r.Ok()) return false;
    if (!list) return r.Fail(std::string("no \"") + key + "\"");
    const size_t count = json::ArrayLength(list);
    if (count % 2 != 0) return r.Fail(std::string("\"") + key + "\" must hold x, y pairs");
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!r.NumberAt(list, i, out[i])) return false;
        // The texture coordinates come through here with a scale of 1, as they are not lengths.
        out[i] *= scale;
    }
    return true;
}

// Unlike ReadPairs, this does not refuse an absent list, and it leaves range checks to the caller
// because the limit depends on what the indices point at.
bool ReadIndices(json::Reader& r, json_object* map, const char* key, std::vector<int>& out)
{
    json_object* list = r.Array(map, key);
    if (!r.Ok()) return false;
    out.resize(json::ArrayLength(list));
    for (size_t i = 0; i < out.size(); ++i)
        if (!r.IntegerAt(list, i, out[i])) return false;
    return true;
}

bool ReadColour(json::Reader& r, json_object* map, float& red, float& green, float& blue, float& alpha)
{
    // Starts from the attachment's present colour, so that is what remains when the JSON gives
    // none. The four fields are written only after the read succeeds.
    float rgba[4] = {red, green, blue, alpha};
    if (!r.Colour(map, "color", rgba)) return false;
    red = rgba[0];
    green = rgba[1];
    blue = rgba[2];
    alpha = rgba[3];
    return true;
}

// uvs, triangles (each index inside the mesh), hull, edges, size and colour.
bool ReadMeshCommon(JsonContext& c, json_object* map, TexturedMesh& mesh)
{
    json::Reader& r = c.r;
    // The uvs come first because the triangle check below relies on the vertex count they give.
    if (!ReadPairs(r, map, "uvs", 1, mesh.regionUVs) || !ReadIndices(r, map, "triangles", mesh.triangles) ||
        !ReadIndices(r, map, "edges", mesh.edges))
        return false;
    if (mesh.triangles.size() % 3 != 0) return r.Fail("\"triangles\" must hold three indices per triangle");
    const size_t vertexCount = mesh.VertexCount();
    // With four vertices, indices 0 to 3 pass and 4 fails. The negative test must precede the
    // cast, which would turn -1 into a huge number.
    for (int index : mesh.triangles)
        if (index < 0 || static_cast<size_t>(index) >= vertexCount) return r.Fail("triangle index out of range");
    mesh.hullLength = r.Integer(map, "hull", 0);
    mesh.width = r.Number(map, "width", 0) * c.scale;
    mesh.height = r.Number(map, "height", 0) * c.scale;
    if (!ReadColour(r, map, mesh.r, mesh.g, mesh.b, mesh.a)) return false;
    mesh.UpdateUVs();
    return r.Ok();
}

bool ReadRegion(JsonContext& c, json_object* map, RegionAttachment& region)
{
    json::Reader& r = c.r;
    region.x = r.Number(map, "x", 0) * c.scale;
    region.y = r.Number(map, "y", 0) * c.scale;
    region.scaleX = r.Number(map, "scaleX", 1);
    region.scaleY = r.Number(map, "scaleY", 1);
    region.rotation = r.Number(map, "rotation", 0);
    // A region without a size is 32 by 32 before scaling, so 16 by 16 at a scale of 0.5.
    region.width = r.Number(map, "width", 32) * c.scale;
    region.height = r.Number(map, "height", 32) * c.scale;
    if (!ReadColour(r, map, region.r, region.g, region.b, region.a)) return false;
    // Comes last, once position, scale, rotation and size are all set.
    region.UpdateOffset();
    return r.Ok();
}

bool ReadMesh(JsonContext& c, json_object* map, MeshAttachment& mesh)
{
    if (!ReadPairs(c.r, map, "vertices", c.scale, mesh.vertices) || !ReadMeshCommon(c, map, mesh)) return false;
    // Both lists hold two numbers per vertex, so equal lengths mean one position for each texture
    // coordinate.
    if (mesh.vertices.size() != mesh.regionUVs.size()) return c.r.Fail("\"uvs\" and \"vertices\" differ in length");
    return true;
}

// Vertices: per vertex a bone count n, then n times (bone index, x, y, weight).
bool ReadSkinnedMesh(JsonContext& c, json_object* map, SkinnedMeshAttachment& mesh)
{
    json::Reader& r = c.r;
    if (!ReadMeshCommon(c, map, mesh)) return false;
    json_object* list = r.Array(map, "vertices");
    if (!r.Ok()) return false;
    const size_t count = json::ArrayLength(list);
    const size_t boneCount = c.data.bones.size();
    size_t vertices = 0;
    for (size_t i = 0; i < count;) {
        int influences;
        if (!r.IntegerAt(list, i++, influences)) return false;
        // At this point i is past the count, so count - i numbers are left, and each influence
        // takes four. Dividing what is left avoids a product that could overflow. With the list 2,
        // 0, 5, 6, 1 there are 4 left, room for one influence, so 2 is refused; a count of 0
        // passes.
        if (influences < 0 || static_cast<size_t>(influences) > (count - i) / 4)
            return r.Fail("bad bone count in \"vertices\"");
        // mesh.bones keeps the same run-length form: a count, then that many bone indices. The
        // weights go to a list of their own, three numbers per influence. At a scale of 2, the
        // input 1, 0, 5, 6, 0.5 adds 1, 0 to bones and 10, 12, 0.5 to weights.
        mesh.bones.push_back(influences);
        for (int k = 0; k < influences; ++k) {
            int bone;
            float x, y, weight;
            if (!r.IntegerAt(list, i, bone) || !r.NumberAt(list, i + 1, x) || !r.NumberAt(list, i + 2, y) ||
                !r.NumberAt(list, i + 3, weight))
                return false;
            // Checked against the bones already loaded, which is why they must be read before the
            // skins.
            if (bone < 0 || static_cast<size_t>(bone) >= boneCount) return r.Fail("bone index out of range");
            i += 4;
            mesh.bones.push_back(bone);
            mesh.weights.insert(mesh.weights.end(), {x * c.scale, y * c.scale, weight});
        }
        ++vertices;
    }
    // The count can only be compared at the end, since vertices differ in length and the list does
    // not state how many there are.
    if (vertices != mesh.VertexCount()) return r.Fail("\"uvs\" and \"vertices\" differ in vertex count");
    return true;
}

bool ReadAttachment(JsonContext& c, Skin& skin, int slotIndex, const char* key, json_object* map)
{
    json::Reader& r = c.r;
    r.SetWhere(std::string("attachment \"") + key + "\" of skin \"" + skin.name + "\"");
    if (!map || json_object_get_type(map) != json_type_object) return r.Fail("must be an object");
    // Each name falls back on the one before: key, then name, then path. An attachment under the
    // key "head" with the name "head-1" and no path gets the path "head-1", yet is stored in the
    // skin under "head".
    const std::string name = r.String(map, "name", key);
    const std::string path = r.String(map, "path", name);
    const std::string typeName = r.String(map, "type", "region");
    if (!r.Ok()) return false;
    const NamedType* type = nullptr;
    for (const auto& entry : kAttachmentTypes)
        if (typeName == entry.name) type = &entry;
    if (!type) return r.Fail("unknown attachment type: " + typeName);

    std::unique_ptr<Attachment> attachment = c.loader.NewAttachment(skin, type->type, name, path);
    // A null with no error text means the loader chose to leave this attachment out, and reading
    // goes on without it; with an error text the whole read fails.
    if (!attachment) return c.loader.Error().empty() ? true : r.Fail(c.loader.Error());
    // The static_casts below rely on this check, as a loader supplied by the caller could return
    // another class.
    if (attachment->type != type->type) return r.Fail("the attachment loader made another kind of attachment");
    bool read = false;
    switch (type->type) {
    case AttachmentType::Region: read = ReadRegion(c, map, static_cast<RegionAttachment&>(*attachment)); break;
    case AttachmentType::BoundingBox:
        read = ReadPairs(r, map, "vertices", c.scale, static_cast<BoundingBoxAttachment&>(*attachment).vertices);
        break;
    case AttachmentType::Mesh: read = ReadMesh(c, map, static_cast<MeshAttachment&>(*attachment)); break;
    case AttachmentType::SkinnedMesh:
        read = ReadSkinnedMesh(c, map, static_cast<SkinnedMeshAttachment&>(*attachment));
        break;
    }
    if (!read) return false;
    // Reached only when the attachment was read in full, so the skin never holds a half-read one.
    skin.AddAttachment(slotIndex, key, std::move(attachment));
    return true;
}

} // namespace

bool ReadSkins(JsonContext& c, json_object* skins)
{
    json::Reader& r = c.r;
    return ForEachMember(skins, [&](const char* skinName, json_object* slots) {
        r.SetWhere(std::string("skin \"") + skinName + "\"");
        if (!slots || json_object_get_type(slots) != json_type_object) return r.Fail("must be an object");
        c.data.skins.push_back(std::make_unique<Skin>(skinName));
        // The skin lives on the heap behind its unique_ptr, so this reference holds even if the
        // skin list grows.
        Skin& skin = *c.data.skins.back();
        return ForEachMember(slots, [&](const char* slotName, json_object* attachments) {
            // Set again for each slot, because ReadAttachment changes it to name an attachment,
            // and an error about the next slot would otherwise blame that one.
            r.SetWhere(std::string("skin \"") + skinName + "\"");
            const int slotIndex = c.data.FindSlotIndex(slotName);
            if (slotIndex < 0) return r.Fail(std::string("slot not found: ") + slotName);
            if (!attachments || json_object_get_type(attachments) != json_type_object)
                return r.Fail(std::string("slot \"") + slotName + "\" must be an object");
            return ForEachMember(attachments, [&](const char* key, json_object* map) {
                return ReadAttachment(c, skin, slotIndex, key, map);
            });
        });
    });
}

} // namespace skel::detail
