// Skeleton JSON reader: parsing, bones, slots and events; skins and animations have their own files.
#include "platform/skeleton/SkeletonJson.h"

#include "platform/skeleton/SkeletonHost.h"
#include "platform/skeleton/SkeletonJsonParts.h"

#include <climits>

namespace skel {

namespace {

using detail::JsonContext;

// Bones are appended in file order, and a parent is looked up among those already appended. A
// parent listed later, or a bone naming itself, therefore fails, which keeps parents ahead of
// their children in the list.
bool ReadBones(JsonContext& c, json_object* bones)
{
    json::Reader& r = c.r;
    for (size_t i = 0; i < json::ArrayLength(bones); ++i) {
        // The position stands in for the name until the name has been read.
        r.SetWhere("bone " + std::to_string(i));
        json_object* map = r.ObjectAt(bones, i);
        if (!map) return false;
        std::optional<std::string> name = r.String(map, "name");
        if (!name) return r.Fail("no name");
        r.SetWhere("bone \"" + *name + "\"");
        auto bone = std::make_unique<BoneData>();
        bone->name = *name;
        bone->index = static_cast<int>(i);
        if (std::optional<std::string> parent = r.String(map, "parent")) {
            bone->parent = c.data.FindBone(*parent);
            if (!bone->parent) return r.Fail("parent bone not found: " + *parent);
        }
        // Only lengths and positions take the reader's scale; angles and scale factors have no
        // length unit and stay as written.
        bone->length = r.Number(map, "length", 0) * c.scale;
        bone->x = r.Number(map, "x", 0) * c.scale;
        bone->y = r.Number(map, "y", 0) * c.scale;
        bone->rotation = r.Number(map, "rotation", 0);
        bone->scaleX = r.Number(map, "scaleX", 1);
        bone->scaleY = r.Number(map, "scaleY", 1);
        bone->inheritScale = r.Boolean(map, "inheritScale", true);
        bone->inheritRotation = r.Boolean(map, "inheritRotation", true);
        // The number and boolean reads above hand back plain values, so a bad field shows only
        // here, before the bone joins the list.
        if (!r.Ok()) return false;
        c.data.bones.push_back(std::move(bone));
    }
    return true;
}

// Needs the bones in place, as every slot must name one of them.
bool ReadSlots(JsonContext& c, json_object* slots)
{
    json::Reader& r = c.r;
    for (size_t i = 0; i < json::ArrayLength(slots); ++i) {
        r.SetWhere("slot " + std::to_string(i));
        json_object* map = r.ObjectAt(slots, i);
        if (!map) return false;
        std::optional<std::string> name = r.String(map, "name");
        if (!name) return r.Fail("no name");
        r.SetWhere("slot \"" + *name + "\"");
        std::optional<std::string> boneName = r.String(map, "bone");
        if (!boneName) return r.Fail("no bone");
        auto slot = std::make_unique<SlotData>();
        slot->name = *name;
        slot->index = static_cast<int>(i);
        slot->boneData = c.data.FindBone(*boneName);
        if (!slot->boneData) return r.Fail("slot bone not found: " + *boneName);
        // Opaque white is the colour of a slot that gives none.
        float rgba[4] = {1, 1, 1, 1};
        r.Colour(map, "color", rgba);
        slot->r = rgba[0];
        slot->g = rgba[1];
        slot->b = rgba[2];
        slot->a = rgba[3];
        // Kept as a name and not looked up, because the skins are read after the slots.
        slot->attachmentName = r.String(map, "attachment");
        slot->additiveBlending = r.Boolean(map, "additive", false);
        if (!r.Ok()) return false;
        c.data.slots.push_back(std::move(slot));
    }
    return true;
}

bool ReadEvents(JsonContext& c, json_object* events)
{
    json::Reader& r = c.r;
    // Events form an object, not an array: the member's key is the event's name. The values read
    // here later serve as defaults for event keys in animations.
    return detail::ForEachMember(events, [&](const char* name, json_object* map) {
        r.SetWhere(std::string("event \"") + name + "\"");
        if (!map || json_object_get_type(map) != json_type_object) return r.Fail("must be an object");
        auto event = std::make_unique<EventData>();
        event->name = name;
        event->intValue = r.Integer(map, "int", 0);
        event->floatValue = r.Number(map, "float", 0);
        event->stringValue = r.String(map, "string", "");
        c.data.events.push_back(std::move(event));
        return r.Ok();
    });
}

// The order of reading matters: slots look up bones, skins look up slots and check bone indices,
// and animations look up bones, slots and events. The chain stops at the first section that fails.
bool ReadRoot(JsonContext& c, json_object* root)
{
    json::Reader& r = c.r;
    if (json_object_get_type(root) != json_type_object) return r.Fail("the skeleton JSON must be an object");
    json_object* bones = r.Array(root, "bones");
    json_object* slots = r.Array(root, "slots");
    json_object* skins = r.Object(root, "skins");
    json_object* events = r.Object(root, "events");
    json_object* animations = r.Object(root, "animations");
    if (!r.Ok()) return false;
    if (!ReadBones(c, bones) || !ReadSlots(c, slots) || !detail::ReadSkins(c, skins) || !ReadEvents(c, events) ||
        !detail::ReadAnimations(c, animations))
        return false;
    // Stays null when no skin is called "default". It points into the skin list and owns nothing.
    c.data.defaultSkin = c.data.FindSkin("default");
    return true;
}

} // namespace

// ownLoader_ is declared before loader_, so it is already built when loader_ takes its pointer;
// swapping the two members would break this.
SkeletonJson::SkeletonJson(Atlas& atlas)
    : ownLoader_(std::make_unique<AtlasAttachmentLoader>(atlas)), loader_(ownLoader_.get()) {}

SkeletonJson::SkeletonJson(AttachmentLoader& loader) : loader_(&loader) {}

std::unique_ptr<SkeletonData> SkeletonJson::ReadSkeletonData(std::string_view text)
{
    error_.clear();
    // The tokener takes its length as an int, so a longer text could not be passed on whole.
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        error_ = "Invalid skeleton JSON: too large";
        return nullptr;
    }
    json_tokener* tokener = json_tokener_new();
    if (!tokener) {
        error_ = "Skeleton JSON: out of memory"; // only where no handler of failed allocations is installed
        return nullptr;
    }
    json_object* root = json_tokener_parse_ex(tokener, text.data(), static_cast<int>(text.size()));
    // Status and end offset live in the tokener and must be fetched before it is freed.
    json_tokener_error status = json_tokener_get_error(tokener);
    size_t end = json_tokener_get_parse_end(tokener);
    json_tokener_free(tokener);
    if (!root || status != json_tokener_success) {
        if (root) json_object_put(root);
        // A status of continue means the text stopped inside a value, as in {"bones": [ with
        // nothing after it.
        error_ = status == json_tokener_continue || status == json_tokener_success
                     ? "Invalid skeleton JSON: unexpected end of text"
                     : std::string("Invalid skeleton JSON: ") + json_tokener_error_desc(status) + " at offset " +
                           std::to_string(end);
        return nullptr;
    }
    // The tokener stops after the first complete value, so the rest is checked here for anything
    // but white space. For the text {} x the error gives offset 3.
    for (size_t i = end; i < text.size(); ++i) {
        char ch = text[i];
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
            json_object_put(root);
            error_ = "Invalid skeleton JSON: text after the end at offset " + std::to_string(i);
            return nullptr;
        }
    }
    auto data = std::make_unique<SkeletonData>();
    json::Reader reader;
    JsonContext context{reader, *data, *loader_, scale};
    // The result is not used, since reader.Ok() tells the same after the JSON tree is released. On
    // failure the partly filled data is dropped with its unique_ptr, so a caller gets whole data
    // or null.
    ReadRoot(context, root);
    json_object_put(root);
    if (!reader.Ok()) {
        error_ = "Invalid skeleton JSON: " + reader.Error();
        return nullptr;
    }
    return data;
}

std::unique_ptr<SkeletonData> SkeletonJson::ReadSkeletonDataFile(const std::string& path)
{
    const auto& read = CurrentHostHooks().readFile;
    // An empty hook counts as a failed read; calling an empty std::function would throw.
    std::optional<std::string> text = read ? read(path) : std::nullopt;
    if (!text) {
        error_ = "Unable to read skeleton file: " + path;
        return nullptr;
    }
    return ReadSkeletonData(*text);
}

} // namespace skel
