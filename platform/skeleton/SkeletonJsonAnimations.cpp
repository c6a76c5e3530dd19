// Skeleton JSON reader: animations (bone, slot, draw-order and event timelines, curves).
#include "platform/skeleton/BoneTimelines.h"
#include "platform/skeleton/DrawOrderTimeline.h"
#include "platform/skeleton/EventTimeline.h"
#include "platform/skeleton/SkeletonJsonParts.h"
#include "platform/skeleton/SlotTimelines.h"

#include <algorithm>

namespace skel::detail {

namespace {

using Timelines = std::vector<std::unique_ptr<Timeline>>;

// The frames of a timeline must be an array; an empty one adds no timeline.
json_object* framesOf(json::Reader& r, json_object* value, const char* what) {
    if (!value || json_object_get_type(value) != json_type_array) {
        r.fail(std::string("\"") + what + "\" must be an array");
        return nullptr;
    }
    return value;
}

bool readSlotTimelines(JsonContext& c, const char* slotName, json_object* map, Timelines& out) {
    json::Reader& r = c.r;
    const int slotIndex = c.data.findSlotIndex(slotName);
    if (slotIndex < 0) return r.fail(std::string("slot not found: ") + slotName);
    if (!map || json_object_get_type(map) != json_type_object)
        return r.fail(std::string("slot \"") + slotName + "\" must be an object");
    return forEachMember(map, [&](const char* type, json_object* value) {
        const bool colour = std::string_view(type) == "color";
        if (!colour && std::string_view(type) != "attachment") return true; // other kinds are not read
        json_object* frames = framesOf(r, value, type);
        if (!frames) return false;
        const int count = static_cast<int>(json::arrayLength(frames));
        if (count == 0) return true;
        if (colour) {
            auto timeline = std::make_unique<ColorTimeline>(count, slotIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.objectAt(frames, i);
                float rgba[4] = {1, 1, 1, 1};
                if (!frame || !r.colour(frame, "color", rgba)) return false;
                timeline->setFrame(i, r.number(frame, "time", 0), rgba[0], rgba[1], rgba[2], rgba[3]);
                if (!readCurve(r, frame, *timeline, i)) return false;
            }
            out.push_back(std::move(timeline));
        } else {
            auto timeline = std::make_unique<AttachmentTimeline>(count, slotIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.objectAt(frames, i);
                if (!frame) return false;
                timeline->setFrame(i, r.number(frame, "time", 0), r.string(frame, "name"));
            }
            out.push_back(std::move(timeline));
        }
        return r.ok();
    });
}

bool readBoneTimelines(JsonContext& c, const char* boneName, json_object* map, Timelines& out) {
    json::Reader& r = c.r;
    const int boneIndex = c.data.findBoneIndex(boneName);
    if (boneIndex < 0) return r.fail(std::string("bone not found: ") + boneName);
    if (!map || json_object_get_type(map) != json_type_object)
        return r.fail(std::string("bone \"") + boneName + "\" must be an object");
    return forEachMember(map, [&](const char* type, json_object* value) {
        const std::string_view kind = type;
        const bool rotate = kind == "rotate", translate = kind == "translate", scale = kind == "scale";
        if (!rotate && !translate && !scale) return true; // other kinds are not read
        json_object* frames = framesOf(r, value, type);
        if (!frames) return false;
        const int count = static_cast<int>(json::arrayLength(frames));
        if (count == 0) return true;
        if (rotate) {
            auto timeline = std::make_unique<RotateTimeline>(count, boneIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.objectAt(frames, i);
                if (!frame) return false;
                timeline->setFrame(i, r.number(frame, "time", 0), r.number(frame, "angle", 0));
                if (!readCurve(r, frame, *timeline, i)) return false;
            }
            out.push_back(std::move(timeline));
            return r.ok();
        }
        std::unique_ptr<TranslateTimeline> timeline;
        if (scale) timeline = std::make_unique<ScaleTimeline>(count, boneIndex);
        else timeline = std::make_unique<TranslateTimeline>(count, boneIndex);
        const float factor = translate ? c.scale : 1;
        const float fallback = translate ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            json_object* frame = r.objectAt(frames, i);
            if (!frame) return false;
            timeline->setFrame(i, r.number(frame, "time", 0), r.number(frame, "x", fallback) * factor,
                               r.number(frame, "y", fallback) * factor);
            if (!readCurve(r, frame, *timeline, i)) return false;
        }
        out.push_back(std::move(timeline));
        return r.ok();
    });
}

// Offsets move named slots from their setup place; every other slot keeps its order in the gaps.
bool readDrawOrder(JsonContext& c, json_object* offsets, std::vector<int>& order) {
    json::Reader& r = c.r;
    const int slotCount = static_cast<int>(c.data.slots.size());
    order.assign(slotCount, -1);
    std::vector<int> unchanged;
    unchanged.reserve(slotCount);
    int original = 0;
    for (size_t i = 0; i < json::arrayLength(offsets); ++i) {
        json_object* entry = r.objectAt(offsets, i);
        if (!entry) return false;
        std::optional<std::string> slotName = r.string(entry, "slot");
        const int offset = r.integer(entry, "offset", 0);
        if (!r.ok()) return false;
        if (!slotName) return r.fail("draw order offset without a slot");
        const int slot = c.data.findSlotIndex(*slotName);
        if (slot < 0) return r.fail("slot not found: " + *slotName);
        if (slot < original) return r.fail("draw order offsets out of slot order");
        while (original != slot) unchanged.push_back(original++);
        const long long target = static_cast<long long>(original) + offset;
        if (target < 0 || target >= slotCount || order[target] != -1) return r.fail("bad draw order offset");
        order[target] = original++;
    }
    while (original < slotCount) unchanged.push_back(original++);
    for (int i = slotCount - 1; i >= 0; --i) {
        if (order[i] != -1) continue;
        if (unchanged.empty()) return r.fail("bad draw order offset");
        order[i] = unchanged.back();
        unchanged.pop_back();
    }
    return true;
}

bool readDrawOrderTimeline(JsonContext& c, json_object* frames, Timelines& out) {
    json::Reader& r = c.r;
    const int count = static_cast<int>(json::arrayLength(frames));
    if (count == 0) return true;
    auto timeline = std::make_unique<DrawOrderTimeline>(count);
    for (int i = 0; i < count; ++i) {
        json_object* frame = r.objectAt(frames, i);
        if (!frame) return false;
        json_object* offsets = r.array(frame, "offsets");
        const float time = r.number(frame, "time", 0);
        if (!r.ok()) return false;
        std::vector<int> order;
        if (offsets && !readDrawOrder(c, offsets, order)) return false;
        timeline->setFrame(i, time, std::move(order));
    }
    out.push_back(std::move(timeline));
    return true;
}

bool readEventTimeline(JsonContext& c, json_object* frames, Timelines& out) {
    json::Reader& r = c.r;
    const int count = static_cast<int>(json::arrayLength(frames));
    if (count == 0) return true;
    auto timeline = std::make_unique<EventTimeline>(count);
    for (int i = 0; i < count; ++i) {
        json_object* frame = r.objectAt(frames, i);
        if (!frame) return false;
        std::optional<std::string> name = r.string(frame, "name");
        if (!r.ok()) return false;
        if (!name) return r.fail("event key without a name");
        const EventData* data = c.data.findEvent(*name);
        if (!data) return r.fail("event not found: " + *name);
        Event event;
        event.data = data;
        event.time = r.number(frame, "time", 0);
        event.intValue = r.integer(frame, "int", data->intValue);
        event.floatValue = r.number(frame, "float", data->floatValue);
        event.stringValue = r.string(frame, "string", data->stringValue);
        timeline->setFrame(i, std::move(event));
    }
    out.push_back(std::move(timeline));
    return r.ok();
}

bool readAnimation(JsonContext& c, const char* name, json_object* map) {
    json::Reader& r = c.r;
    r.setWhere(std::string("animation \"") + name + "\"");
    if (!map || json_object_get_type(map) != json_type_object) return r.fail("must be an object");
    json_object* bones = r.object(map, "bones");
    json_object* slots = r.object(map, "slots");
    json_object* events = r.array(map, "events");
    json_object* drawOrder = r.array(map, "drawOrder");
    if (!drawOrder && r.ok()) drawOrder = r.array(map, "draworder");
    if (!r.ok()) return false;

    Timelines timelines;
    auto bonesRead = [&](const char* key, json_object* value) { return readBoneTimelines(c, key, value, timelines); };
    auto slotsRead = [&](const char* key, json_object* value) { return readSlotTimelines(c, key, value, timelines); };
    if (!forEachMember(slots, slotsRead) || !forEachMember(bones, bonesRead) ||
        !readDrawOrderTimeline(c, drawOrder, timelines) || !readEventTimeline(c, events, timelines))
        return false;
    float duration = 0;
    for (const auto& timeline : timelines) duration = std::max(duration, timeline->duration());
    c.data.animations.push_back(std::make_unique<Animation>(name, std::move(timelines), duration));
    return true;
}

} // namespace

bool readCurve(json::Reader& r, json_object* frame, CurveTimeline& timeline, int frameIndex) {
    json_object* curve = json::Reader::member(frame, "curve");
    if (!curve) return true;
    if (json_object_get_type(curve) == json_type_string) {
        const std::string_view kind = json_object_get_string(curve);
        if (kind == "stepped") timeline.setStepped(frameIndex);
        else if (kind == "linear") timeline.setLinear(frameIndex);
        else return r.fail("unknown curve \"" + std::string(kind) + "\"");
        return true;
    }
    float points[4];
    if (json_object_get_type(curve) != json_type_array || json::arrayLength(curve) != 4)
        return r.fail("\"curve\" must be \"stepped\", \"linear\" or four numbers");
    for (size_t i = 0; i < 4; ++i)
        if (!r.numberAt(curve, i, points[i])) return false;
    timeline.setCurve(frameIndex, points[0], points[1], points[2], points[3]);
    return true;
}

bool readAnimations(JsonContext& c, json_object* animations) {
    return forEachMember(animations, [&](const char* name, json_object* map) { return readAnimation(c, name, map); });
}

} // namespace skel::detail
