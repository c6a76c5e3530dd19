// Bone maps: a bone's setup data and posed state read into and written from ds_maps.
#include "runner/shapes/SkeletonInstance.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"

namespace {

// The real under a key, when the map has it.
bool Read(CDS_Map* map, const char* key, float* out)
{
    ScriptValue k = Value_MakeUndefined();
    Value_InitString(&k, key);
    MapEntry* entry = map->Find(&k);
    // The key is freed before the result is checked, so a missing entry takes the same clean-up.
    Value_Free(&k);
    if (!entry) return false;
    // Numeric kinds are narrowed to float and a bool becomes 1 or 0. Any other kind leaves *out as
    // it was.
    if (entry->value.kind == VALUE_REAL) *out = float(entry->value.real);
    else if (entry->value.kind == VALUE_INT32) *out = float(entry->value.i32);
    else if (entry->value.kind == VALUE_INT64) *out = float(entry->value.i64);
    else if (entry->value.kind == VALUE_BOOL) *out = entry->value.i64 ? 1.0f : 0.0f;
    else return false;
    return true;
}

} // namespace

// Reads the set-up data, not the current pose; GetBoneState gives that.
bool CSkeletonInstance::GetBoneData(const char* name, int32_t mapIndex)
{
    skel::BoneData* bone = data && name ? data->FindBone(name) : nullptr;
    CDS_Map* map = DS_GetMap(mapIndex);
    if (!bone || !map) return false;
    map->AddEntry("length", bone->length);
    map->AddEntry("x", bone->x);
    map->AddEntry("y", bone->y);
    map->AddEntry("angle", bone->rotation);
    map->AddEntry("xscale", bone->scaleX);
    map->AddEntry("yscale", bone->scaleY);
    // A root bone has no parent, so no such key is added for it.
    if (bone->parent) map->AddEntry("parent", 0, bone->parent->name.c_str());
    return true;
}

// The local pose a map sets, on a bone's set-up data or on the posed bone alike.
template <class BoneLike> static void ReadLocalPose(CDS_Map* map, BoneLike* bone)
{
    // Read's result is ignored on purpose: a map holding only "angle" changes the rotation and
    // keeps the rest.
    Read(map, "x", &bone->x);
    Read(map, "y", &bone->y);
    Read(map, "angle", &bone->rotation);
    Read(map, "xscale", &bone->scaleX);
    Read(map, "yscale", &bone->scaleY);
}

// The set-up data is shared, so the change also reaches other instances holding it, such as copies
// made by CopyFrom.
bool CSkeletonInstance::SetBoneData(const char* name, int32_t mapIndex)
{
    skel::BoneData* bone = data && name ? data->FindBone(name) : nullptr;
    CDS_Map* map = DS_GetMap(mapIndex);
    if (!bone || !map) return false;
    Read(map, "length", &bone->length);
    ReadLocalPose(map, bone);
    return true;
}

// Does not pose the skeleton first: the world values are those of the last world transform update.
bool CSkeletonInstance::GetBoneState(const char* name, int32_t mapIndex)
{
    skel::Bone* bone = skeleton && name ? skeleton->FindBone(name) : nullptr;
    CDS_Map* map = DS_GetMap(mapIndex);
    if (!bone || !map) return false;
    map->AddEntry("x", bone->x);
    map->AddEntry("y", bone->y);
    map->AddEntry("angle", bone->rotation);
    map->AddEntry("xscale", bone->scaleX);
    map->AddEntry("yscale", bone->scaleY);
    map->AddEntry("worldX", bone->worldX);
    map->AddEntry("worldY", bone->worldY);
    map->AddEntry("worldAngle", bone->worldRotation);
    map->AddEntry("worldScaleX", bone->worldScaleX);
    map->AddEntry("worldScaleY", bone->worldScaleY);
    // A posed bone keeps its name in its set-up data, hence the extra step through data.
    if (bone->parent) map->AddEntry("parent", 0, bone->parent->data->name.c_str());
    return true;
}

// Only the five local values are taken; "parent" and the world keys are ignored. The world values
// follow at the next world transform update. On the root bone, a later Place that finds a change
// overwrites scale and rotation.
bool CSkeletonInstance::SetBoneState(const char* name, int32_t mapIndex)
{
    skel::Bone* bone = skeleton && name ? skeleton->FindBone(name) : nullptr;
    CDS_Map* map = DS_GetMap(mapIndex);
    if (!bone || !map) return false;
    ReadLocalPose(map, bone);
    return true;
}
