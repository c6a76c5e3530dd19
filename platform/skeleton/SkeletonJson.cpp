// Skeleton JSON reader: parsing, bones, slots and events; skins and animations have their own files.
#include "platform/skeleton/SkeletonJson.h"

#include "platform/skeleton/SkeletonHost.h"
#include "platform/skeleton/SkeletonJsonParts.h"

#include <climits>

namespace skel {

namespace {

using detail::JsonContext;

bool readBones(JsonContext& c, json_object* bones) {
    json::Reader& r = c.r;
    for (size_t i = 0; i < json::arrayLength(bones); ++i) {
        r.setWhere("bone " + std::to_string(i));
        json_object* map = r.objectAt(bones, i);
        if (!map) return false;
        std::optional<std::string> name = r.string(map, "name");
        if (!name) return r.fail("no name");
        r.setWhere("bone \"" + *name + "\"");
        auto bone = std::make_unique<BoneData>();
        bone->name = *name;
        bone->index = static_cast<int>(i);
        if (std::optional<std::string> parent = r.string(map, "parent")) {
            bone->parent = c.data.findBone(*parent);
            if (!bone->parent) return r.fail("parent bone not found: " + *parent);
        }
        bone->length = r.number(map, "length", 0) * c.scale;
        bone->x = r.number(map, "x", 0) * c.scale;
        bone->y = r.number(map, "y", 0) * c.scale;
        bone->rotation = r.number(map, "rotation", 0);
        bone->scaleX = r.number(map, "scaleX", 1);
        bone->scaleY = r.number(map, "scaleY", 1);
        bone->inheritScale = r.boolean(map, "inheritScale", true);
        bone->inheritRotation = r.boolean(map, "inheritRotation", true);
        if (!r.ok()) return false;
        c.data.bones.push_back(std::move(bone));
    }
    return true;
}

bool readSlots(JsonContext& c, json_object* slots) {
    json::Reader& r = c.r;
    for (size_t i = 0; i < json::arrayLength(slots); ++i) {
        r.setWhere("slot " + std::to_string(i));
        json_object* map = r.objectAt(slots, i);
        if (!map) return false;
        std::optional<std::string> name = r.string(map, "name");
        if (!name) return r.fail("no name");
        r.setWhere("slot \"" + *name + "\"");
        std::optional<std::string> boneName = r.string(map, "bone");
        if (!boneName) return r.fail("no bone");
        auto slot = std::make_unique<SlotData>();
        slot->name = *name;
        slot->index = static_cast<int>(i);
        slot->boneData = c.data.findBone(*boneName);
        if (!slot->boneData) return r.fail("slot bone not found: " + *boneName);
        float rgba[4] = {1, 1, 1, 1};
        r.colour(map, "color", rgba);
        slot->r = rgba[0];
        slot->g = rgba[1];
        slot->b = rgba[2];
        slot->a = rgba[3];
        slot->attachmentName = r.string(map, "attachment");
        slot->additiveBlending = r.boolean(map, "additive", false);
        if (!r.ok()) return false;
        c.data.slots.push_back(std::move(slot));
    }
    return true;
}

bool readEvents(JsonContext& c, json_object* events) {
    json::Reader& r = c.r;
    return detail::forEachMember(events, [&](const char* name, json_object* map) {
        r.setWhere(std::string("event \"") + name + "\"");
        if (!map || json_object_get_type(map) != json_type_object) return r.fail("must be an object");
        auto event = std::make_unique<EventData>();
        event->name = name;
        event->intValue = r.integer(map, "int", 0);
        event->floatValue = r.number(map, "float", 0);
        event->stringValue = r.string(map, "string", "");
        c.data.events.push_back(std::move(event));
        return r.ok();
    });
}

bool readRoot(JsonContext& c, json_object* root) {
    json::Reader& r = c.r;
    if (json_object_get_type(root) != json_type_object) return r.fail("the skeleton JSON must be an object");
    json_object* bones = r.array(root, "bones");
    json_object* slots = r.array(root, "slots");
    json_object* skins = r.object(root, "skins");
    json_object* events = r.object(root, "events");
    json_object* animations = r.object(root, "animations");
    if (!r.ok()) return false;
    if (!readBones(c, bones) || !readSlots(c, slots) || !detail::readSkins(c, skins) || !readEvents(c, events) ||
        !detail::readAnimations(c, animations))
        return false;
    c.data.defaultSkin = c.data.findSkin("default");
    return true;
}

} // namespace

SkeletonJson::SkeletonJson(Atlas& atlas)
    : ownLoader_(std::make_unique<AtlasAttachmentLoader>(atlas)), loader_(ownLoader_.get()) {}

SkeletonJson::SkeletonJson(AttachmentLoader& loader) : loader_(&loader) {}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(std::string_view text) {
    error_.clear();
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
    json_tokener_error status = json_tokener_get_error(tokener);
    size_t end = json_tokener_get_parse_end(tokener);
    json_tokener_free(tokener);
    if (!root || status != json_tokener_success) {
        if (root) json_object_put(root);
        error_ = status == json_tokener_continue || status == json_tokener_success
                     ? "Invalid skeleton JSON: unexpected end of text"
                     : std::string("Invalid skeleton JSON: ") + json_tokener_error_desc(status) + " at offset " +
                           std::to_string(end);
        return nullptr;
    }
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
    readRoot(context, root);
    json_object_put(root);
    if (!reader.ok()) {
        error_ = "Invalid skeleton JSON: " + reader.error();
        return nullptr;
    }
    return data;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    const auto& read = hostHooks().readFile;
    std::optional<std::string> text = read ? read(path) : std::nullopt;
    if (!text) {
        error_ = "Unable to read skeleton file: " + path;
        return nullptr;
    }
    return readSkeletonData(*text);
}

} // namespace skel
