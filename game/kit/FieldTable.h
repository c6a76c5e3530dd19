// The built-in variables the kit keeps as float fields of the instance: each one's field, how it is written
// and, for those written through the instance's setter, the setter. The kit calls the setters from here;
// kit_names writes the rows into the kit's layout header, where game code reads them as constants.
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/kit/FieldRow.h"
#include "runner/instance/Instance.h"

namespace kit::detail {

template <void (CInstance::*M)(float)> void Through(CInstance* instance, float value) { (instance->*M)(value); }

struct NamedField {
    const char* name;
    uint32_t offset;
    FieldWrite write;
    uint32_t partner;
    void (*set)(CInstance* instance, float value);
    int8_t column = -1; // its column of a dense row (runner/instance/DenseRow.h), for the place and speeds
};

// The instance's fields are plain floats at fixed places (the instance is not standard-layout, which
// offsetof still measures right for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define KIT_FIELD(member) static_cast<uint32_t>(offsetof(CInstance, member))
inline constexpr NamedField kNamedFields[] = {
    {"x", KIT_FIELD(x), FieldWrite::Move, KIT_FIELD(y), nullptr, 0},
    {"y", KIT_FIELD(y), FieldWrite::Move, KIT_FIELD(x), nullptr, 1},
    {"xprevious", KIT_FIELD(xprevious), FieldWrite::Assign, 0, nullptr},
    {"yprevious", KIT_FIELD(yprevious), FieldWrite::Assign, 0, nullptr},
    {"xstart", KIT_FIELD(xstart), FieldWrite::Assign, 0, nullptr},
    {"ystart", KIT_FIELD(ystart), FieldWrite::Assign, 0, nullptr},
    {"hspeed", KIT_FIELD(hspeed), FieldWrite::Setter, 0, Through<&CInstance::SetHSpeed>, 2},
    {"vspeed", KIT_FIELD(vspeed), FieldWrite::Setter, 0, Through<&CInstance::SetVSpeed>, 3},
    {"direction", KIT_FIELD(direction), FieldWrite::Setter, 0, Through<&CInstance::SetDirection>},
    {"speed", KIT_FIELD(speed), FieldWrite::Setter, 0, Through<&CInstance::SetSpeed>},
    {"friction", KIT_FIELD(friction), FieldWrite::Assign, 0, nullptr},
    {"gravity", KIT_FIELD(gravity), FieldWrite::Assign, 0, nullptr},
    {"gravity_direction", KIT_FIELD(gravity_direction), FieldWrite::Assign, 0, nullptr},
    {"image_index", KIT_FIELD(image_index), FieldWrite::Assign, 0, nullptr},
    {"image_alpha", KIT_FIELD(image_alpha), FieldWrite::Assign, 0, nullptr},
    {"image_xscale", KIT_FIELD(image_xscale), FieldWrite::Setter, 0, Through<&CInstance::SetImageXScale>},
    {"image_yscale", KIT_FIELD(image_yscale), FieldWrite::Setter, 0, Through<&CInstance::SetImageYScale>},
    {"image_angle", KIT_FIELD(image_angle), FieldWrite::Setter, 0, Through<&CInstance::SetImageAngle>},
};
inline constexpr size_t kNamedFieldCount = sizeof kNamedFields / sizeof kNamedFields[0];

// The other places of the instance the kit reaches in the caller: the hot group's first word, which is the
// event passes' visit word and starts with the box's stale mark, the object index, the key of the variable
// array in the slot's room, and where that room starts.
struct InstancePlaces {
    uint32_t visitWord, objectIndex, variableKey, variableSpace, motion;
};
inline constexpr InstancePlaces kInstancePlaces = {KIT_FIELD(bboxDirty), KIT_FIELD(object_index), KIT_FIELD(variableKey),
                                                   static_cast<uint32_t>(INSTANCE_VARIABLE_SPACE_AT), KIT_FIELD(x)};
static_assert(KIT_FIELD(creation_) == KIT_FIELD(bboxDirty) + 1 && KIT_FIELD(marked) == KIT_FIELD(bboxDirty) + 6 &&
              KIT_FIELD(deactivated) == KIT_FIELD(bboxDirty) + 7);
#undef KIT_FIELD
#pragma GCC diagnostic pop
static_assert(sizeof(CInstance::bboxDirty) == sizeof(bool) && sizeof(CInstance::x) == sizeof(float));
static_assert(sizeof(CInstance::object_index) == sizeof(int32_t) && sizeof(CInstance::variableKey) == sizeof(uint32_t));

} // namespace kit::detail
