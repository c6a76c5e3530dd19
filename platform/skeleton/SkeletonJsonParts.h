// Pieces of the skeleton JSON reader shared between its files.
#pragma once

#include "platform/skeleton/JsonRead.h"
#include "platform/skeleton/SkeletonData.h"

#include <json-c/json_object_iterator.h>

namespace skel {

class AttachmentLoader;
class CurveTimeline;

namespace detail {

struct JsonContext {
    json::Reader& r;
    SkeletonData& data;
    AttachmentLoader& loader;
    float scale;
};

// Calls visit(key, value) for each member in file order; stops at the first false.
template <typename Visit>
bool ForEachMember(json_object* object, Visit visit)
{
    if (!object) return true;
    json_object_iterator it = json_object_iter_begin(object), end = json_object_iter_end(object);
    while (!json_object_iter_equal(&it, &end)) {
        if (!visit(json_object_iter_peek_name(&it), json_object_iter_peek_value(&it))) return false;
        json_object_iter_next(&it);
    }
    return true;
}

bool ReadSkins(JsonContext& c, json_object* skins);
bool ReadAnimations(JsonContext& c, json_object* animations);
bool ReadCurve(json::Reader& r, json_object* frame, CurveTimeline& timeline, int frameIndex);

} // namespace detail
} // namespace skel
