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
json_object* FramesOf(json::Reader& r, json_object* value, const char* what)
{
    // A JSON null arrives as a null pointer and is refused like any other kind that is not an
    // array.
    if (!value || json_object_get_type(value) != json_type_array) {
        r.Fail(std::string("\"") + what + "\" must be an array");
        return nullptr;
    }
    return value;
}

// Turns the members of one slot's object into timelines, one for each kind read, and appends them
// to out. The slot must exist in the setup data, since a timeline stores its index and not its
// name.
bool ReadSlotTimelines(JsonContext& c, const char* slotName, json_object* map, Timelines& out)
{
    json::Reader& r = c.r;
    const int slotIndex = c.data.FindSlotIndex(slotName);
    if (slotIndex < 0) return r.Fail(std::string("slot not found: ") + slotName);
    if (!map || json_object_get_type(map) != json_type_object)
        return r.Fail(std::string("slot \"") + slotName + "\" must be an object");
    return ForEachMember(map, [&](const char* type, json_object* value) {
        const bool colour = std::string_view(type) == "color";
        // Returning true moves on to the next member, so an unknown kind is passed over without an
        // error.
        if (!colour && std::string_view(type) != "attachment") return true; // other kinds are not read
        json_object* frames = FramesOf(r, value, type);
        if (!frames) return false;
        const int count = static_cast<int>(json::ArrayLength(frames));
        if (count == 0) return true;
        if (colour) {
            auto timeline = std::make_unique<ColorTimeline>(count, slotIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.ObjectAt(frames, i);
                // Set afresh for each frame, so a frame never inherits the colour of the one
                // before.
                float rgba[4] = {1, 1, 1, 1};
                if (!frame || !r.Colour(frame, "color", rgba)) return false;
                timeline->SetFrame(i, r.Number(frame, "time", 0), rgba[0], rgba[1], rgba[2], rgba[3]);
                if (!ReadCurve(r, frame, *timeline, i)) return false;
            }
            out.push_back(std::move(timeline));
        } else {
            auto timeline = std::make_unique<AttachmentTimeline>(count, slotIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.ObjectAt(frames, i);
                if (!frame) return false;
                // Unlike the colour frames, these read no curve. A frame without a name hands an
                // empty optional to the timeline.
                timeline->SetFrame(i, r.Number(frame, "time", 0), r.String(frame, "name"));
            }
            out.push_back(std::move(timeline));
        }
        // Catches a time or name that could not be read in the loops above, where those reads are
        // not checked one by one. A timeline already appended does no harm, as a failure discards
        // the whole skeleton data.
        return r.Ok();
    });
}

// Works like ReadSlotTimelines, but for bones and their rotate, translate and scale members; other
// members are passed over.
bool ReadBoneTimelines(JsonContext& c, const char* boneName, json_object* map, Timelines& out)
{
    json::Reader& r = c.r;
    const int boneIndex = c.data.FindBoneIndex(boneName);
    if (boneIndex < 0) return r.Fail(std::string("bone not found: ") + boneName);
    if (!map || json_object_get_type(map) != json_type_object)
        return r.Fail(std::string("bone \"") + boneName + "\" must be an object");
    return ForEachMember(map, [&](const char* type, json_object* value) {
        const std::string_view kind = type;
        const bool rotate = kind == "rotate", translate = kind == "translate", scale = kind == "scale";
        if (!rotate && !translate && !scale) return true; // other kinds are not read
        json_object* frames = FramesOf(r, value, type);
        if (!frames) return false;
        const int count = static_cast<int>(json::ArrayLength(frames));
        if (count == 0) return true;
        if (rotate) {
            auto timeline = std::make_unique<RotateTimeline>(count, boneIndex);
            for (int i = 0; i < count; ++i) {
                json_object* frame = r.ObjectAt(frames, i);
                if (!frame) return false;
                timeline->SetFrame(i, r.Number(frame, "time", 0), r.Number(frame, "angle", 0));
                if (!ReadCurve(r, frame, *timeline, i)) return false;
            }
            out.push_back(std::move(timeline));
            return r.Ok();
        }
        // A scale timeline is filled through the TranslateTimeline pointer, so one loop serves
        // both kinds.
        std::unique_ptr<TranslateTimeline> timeline;
        if (scale) timeline = std::make_unique<ScaleTimeline>(count, boneIndex);
        else timeline = std::make_unique<TranslateTimeline>(count, boneIndex);
        // Translations are positions and take the reader's scale; scale keys are plain ratios and
        // do not. With c.scale at 0.5, a translate x of 20 is stored as 10, while a scale x of 2
        // stays 2.
        const float factor = translate ? c.scale : 1;
        // A missing x or y means no change: 0 for a move, 1 for a ratio.
        const float fallback = translate ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            json_object* frame = r.ObjectAt(frames, i);
            if (!frame) return false;
            timeline->SetFrame(i, r.Number(frame, "time", 0), r.Number(frame, "x", fallback) * factor,
                               r.Number(frame, "y", fallback) * factor);
            if (!ReadCurve(r, frame, *timeline, i)) return false;
        }
        out.push_back(std::move(timeline));
        return r.Ok();
    });
}

// Offsets move named slots from their setup place; every other slot keeps its order in the gaps.
bool ReadDrawOrder(JsonContext& c, json_object* offsets, std::vector<int>& order)
{
    json::Reader& r = c.r;
    const int slotCount = static_cast<int>(c.data.slots.size());
    // The index into order is a drawing place and the value is the slot drawn there; -1 marks a
    // place still free. With four slots and a single entry moving slot 0 by 2, order[2] becomes 0,
    // slots 1, 2 and 3 go to unchanged, and the fill gives 1, 2, 0, 3.
    order.assign(slotCount, -1);
    std::vector<int> unchanged;
    unchanged.reserve(slotCount);
    int original = 0;
    for (size_t i = 0; i < json::ArrayLength(offsets); ++i) {
        json_object* entry = r.ObjectAt(offsets, i);
        if (!entry) return false;
        std::optional<std::string> slotName = r.String(entry, "slot");
        const int offset = r.Integer(entry, "offset", 0);
        if (!r.Ok()) return false;
        if (!slotName) return r.Fail("draw order offset without a slot");
        const int slot = c.data.FindSlotIndex(*slotName);
        if (slot < 0) return r.Fail("slot not found: " + *slotName);
        // original only moves forward, so entries must come in rising slot order. A slot named
        // twice fails here too: after slot 2 is placed, original is 3.
        if (slot < original) return r.Fail("draw order offsets out of slot order");
        while (original != slot) unchanged.push_back(original++);
        // By now original equals slot. The sum is made in long long so that a huge offset cannot
        // overflow an int before the range check.
        const long long target = static_cast<long long>(original) + offset;
        // The range tests must come first, because they guard the index into order. A place
        // already taken is refused, so no two slots share one.
        if (target < 0 || target >= slotCount || order[target] != -1) return r.Fail("bad draw order offset");
        order[target] = original++;
    }
    while (original < slotCount) unchanged.push_back(original++);
    // Filling from the last place down matches taking from the back of unchanged, which holds the
    // slots in rising order, so they keep their order among themselves. Each slot is either moved
    // or in unchanged, so the free places and the slots left come out equal.
    for (int i = slotCount - 1; i >= 0; --i) {
        if (order[i] != -1) continue;
        if (unchanged.empty()) return r.Fail("bad draw order offset");
        order[i] = unchanged.back();
        unchanged.pop_back();
    }
    return true;
}

// Each frame stores a complete order of the slots, not the offsets, so the offsets are resolved
// once, while loading.
bool ReadDrawOrderTimeline(JsonContext& c, json_object* frames, Timelines& out)
{
    json::Reader& r = c.r;
    const int count = static_cast<int>(json::ArrayLength(frames));
    if (count == 0) return true;
    auto timeline = std::make_unique<DrawOrderTimeline>(count);
    for (int i = 0; i < count; ++i) {
        json_object* frame = r.ObjectAt(frames, i);
        if (!frame) return false;
        json_object* offsets = r.Array(frame, "offsets");
        const float time = r.Number(frame, "time", 0);
        if (!r.Ok()) return false;
        std::vector<int> order;
        // A frame without offsets passes on an empty order, whereas an empty offsets array yields
        // the full setup order 0, 1, 2 and so on.
        if (offsets && !ReadDrawOrder(c, offsets, order)) return false;
        timeline->SetFrame(i, time, std::move(order));
    }
    out.push_back(std::move(timeline));
    return true;
}

bool ReadEventTimeline(JsonContext& c, json_object* frames, Timelines& out)
{
    json::Reader& r = c.r;
    const int count = static_cast<int>(json::ArrayLength(frames));
    if (count == 0) return true;
    auto timeline = std::make_unique<EventTimeline>(count);
    for (int i = 0; i < count; ++i) {
        json_object* frame = r.ObjectAt(frames, i);
        if (!frame) return false;
        std::optional<std::string> name = r.String(frame, "name");
        if (!r.Ok()) return false;
        if (!name) return r.Fail("event key without a name");
        const EventData* data = c.data.FindEvent(*name);
        if (!data) return r.Fail("event not found: " + *name);
        Event event;
        // The key points at the event data held by the skeleton data, so its timeline must not be
        // used after that data is gone.
        event.data = data;
        event.time = r.Number(frame, "time", 0);
        // Values the key leaves out come from the event itself: if the event has int 5 and the key
        // gives none, the key gets 5.
        event.intValue = r.Integer(frame, "int", data->intValue);
        event.floatValue = r.Number(frame, "float", data->floatValue);
        event.stringValue = r.String(frame, "string", data->stringValue);
        timeline->SetFrame(i, std::move(event));
    }
    out.push_back(std::move(timeline));
    return r.Ok();
}

bool ReadAnimation(JsonContext& c, const char* name, json_object* map)
{
    json::Reader& r = c.r;
    r.SetWhere(std::string("animation \"") + name + "\"");
    if (!map || json_object_get_type(map) != json_type_object) return r.Fail("must be an object");
    json_object* bones = r.Object(map, "bones");
    json_object* slots = r.Object(map, "slots");
    json_object* events = r.Array(map, "events");
    json_object* drawOrder = r.Array(map, "drawOrder");
    // The lower-case spelling is tried only when the first is absent; a "drawOrder" of the wrong
    // kind is an error and must not be hidden by a second look.
    if (!drawOrder && r.Ok()) drawOrder = r.Array(map, "draworder");
    if (!r.Ok()) return false;

    Timelines timelines;
    auto bonesRead = [&](const char* key, json_object* value) { return ReadBoneTimelines(c, key, value, timelines); };
    auto slotsRead = [&](const char* key, json_object* value) { return ReadSlotTimelines(c, key, value, timelines); };
    // Timelines land in the list in this order: slots, bones, draw order, events.
    if (!ForEachMember(slots, slotsRead) || !ForEachMember(bones, bonesRead) ||
        !ReadDrawOrderTimeline(c, drawOrder, timelines) || !ReadEventTimeline(c, events, timelines))
        return false;
    // The animation lasts as long as its longest timeline: durations of 1.5 and 2 give 2, and an
    // animation without timelines gets 0. This must be worked out before the list is moved into
    // the animation.
    float duration = 0;
    for (const auto& timeline : timelines) duration = std::max(duration, timeline->Duration());
    c.data.animations.push_back(std::make_unique<Animation>(name, std::move(timelines), duration));
    return true;
}

} // namespace

// Called after SetFrame for the same index by the colour, rotate, translate and scale loops. A
// frame without "curve" leaves the timeline's own setting untouched, while an unknown word is an
// error and not taken as linear.
bool ReadCurve(json::Reader& r, json_object* frame, CurveTimeline& timeline, int frameIndex)
{
    json_object* curve = json::Reader::Member(frame, "curve");
    if (!curve) return true;
    if (json_object_get_type(curve) == json_type_string) {
        const std::string_view kind = json_object_get_string(curve);
        if (kind == "stepped") timeline.SetStepped(frameIndex);
        else if (kind == "linear") timeline.SetLinear(frameIndex);
        else return r.Fail("unknown curve \"" + std::string(kind) + "\"");
        return true;
    }
    float points[4];
    if (json_object_get_type(curve) != json_type_array || json::ArrayLength(curve) != 4)
        return r.Fail("\"curve\" must be \"stepped\", \"linear\" or four numbers");
    // All four numbers are read before SetCurve is called, so a bad one leaves the frame's curve
    // as it was.
    for (size_t i = 0; i < 4; ++i)
        if (!r.NumberAt(curve, i, points[i])) return false;
    timeline.SetCurve(frameIndex, points[0], points[1], points[2], points[3]);
    return true;
}

// The first animation that fails ends the reading, and with it the whole skeleton.
bool ReadAnimations(JsonContext& c, json_object* animations)
{
    return ForEachMember(animations, [&](const char* name, json_object* map) { return ReadAnimation(c, name, map); });
}

} // namespace skel::detail
